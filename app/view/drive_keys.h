#pragma once
// The window's keys for driving the active car (or riding the active bicycle): Up or W gas, Down or S brake, Left/Right
// or A/D steer, Space handbrake, Left Shift or N nitro. A key goes to the car as the
// player's hold (the same as a finger on the driving buttons), and only when it changes,
// so a key held down does not press the on-screen button again every frame.
#include <array>

#include "engine/core/world.h"

namespace app::view {

enum class DriveKey { Gas, Brake, Left, Right, Handbrake, Nitro };

class DriveKeys {
 public:
  void set(engine::World& world, DriveKey key, bool down);
  // Lets go of everything (the window lost focus).
  void release_all(engine::World& world);

 private:
  void apply(engine::World& world, DriveKey changed);
  template <class Ridden>
  void apply_to(Ridden& v, DriveKey changed);
  std::array<bool, 6> down_{};
};

}  // namespace app::view
