#pragma once
// The free camera of the level view: keys held move the scene's main camera about,
// as a level designer flies over a track. No SDL here: the window says which keys are
// down, this moves the camera.
#include <array>

#include "engine/core/world.h"

namespace app::view {

enum class FlyKey { Forward, Back, Left, Right, Up, Down, TurnLeft, TurnRight, TurnUp, TurnDown, Fast, Count };

class FlyCamera {
 public:
  static constexpr float kMetresPerSecond = 30;
  static constexpr float kFastFactor = 4;
  static constexpr float kDegreesPerSecond = 60;

  void set(FlyKey key, bool down) { held_[static_cast<std::size_t>(key)] = down; }
  // Moves the main camera by what the keys held for `seconds` ask.
  void step(engine::World& w, double seconds);

 private:
  bool held(FlyKey k) const { return held_[static_cast<std::size_t>(k)]; }
  float axis(FlyKey plus, FlyKey minus) const { return (held(plus) ? 1.f : 0.f) - (held(minus) ? 1.f : 0.f); }

  std::array<bool, static_cast<std::size_t>(FlyKey::Count)> held_{};
  bool placed_ = false;  // the look angles are taken from the camera once
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace app::view
