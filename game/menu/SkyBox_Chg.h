#pragma once
// Remembers the environment the player picked on the level panel.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class SkyBox_Chg : public engine::Behaviour {
 public:
  void Sky_Class();
  void Sky_Day();
  void Sky_Clude();
  void Sky_Rain();
  void Sky_Night();
  void Sky_FreeMode();

  static void reflect(engine::TypeBuilder<SkyBox_Chg>& t);

 private:
  void store(const char* sky);
};

}  // namespace game
