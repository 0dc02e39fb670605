#pragma once
// Gives the menu a different sky each time it opens.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class SkyBox_Active : public engine::Behaviour {
 public:
  // The six sky materials, by name.
  std::string Classic;
  std::string Day;
  std::string Clude;
  std::string Rain;
  std::string Night;
  std::string SB_6;
  // The sky in use since creation; the renderer and the checks read it here.
  std::string ActiveSky;

  void awake() override;

  static void reflect(engine::TypeBuilder<SkyBox_Active>& t);
};

}  // namespace game
