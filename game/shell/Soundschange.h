#pragma once
// Plays its own sound in place of the car level's mode music while its object is
// shown, and brings back the music of the stored mode when it is hidden.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class Soundschange : public engine::Behaviour {
 public:
  void on_enable() override;
  void on_disable() override;

  static void reflect(engine::TypeBuilder<Soundschange>& t);

 private:
  void set_own_sound(bool on);
};

}  // namespace game
