#pragma once
// The race sound: it swells while the gas is pressed and fades back once the brake or
// the nitro is pressed, in small steps every 0.1 s.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class Race_UpDown : public engine::Behaviour {
 public:
  bool Race = false;
  bool Break = false;
  bool Nos = false;
  float vol = 0;  // the start value comes from the scene

  void on_enable() override;

  void Speed_inc();
  void Speed_dec();
  void NoSs();

  static void reflect(engine::TypeBuilder<Race_UpDown>& t);

 private:
  void volume_step();
  engine::Routine volume_loop();
};

}  // namespace game
