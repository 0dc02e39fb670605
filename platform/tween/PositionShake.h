#pragma once
// A position shake: the object jumps between `vibrato` random offsets around where it
// stood, each up to `strength` away, and is back on its spot when `duration` is over.
// `randomness` (degrees) is how far each new direction may stray from the reverse of
// the last one (0: a plain back-and-forth). With fade_out the offsets shrink to 0 over
// the shake; with snapping they are whole units. Runs on game time, in the frame update.
//
// Start one with shake_position(); a new shake on an object that is already shaking
// takes over from the running one and keeps the object's original spot.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vec3.h"

namespace platform {

struct ShakeSettings {
  float duration = 1;
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fade_out = true;
};

class PositionShake : public engine::Behaviour {
 public:
  ShakeSettings settings;

  bool running() const { return running_; }
  float elapsed() const { return elapsed_; }
  // The local position the shake returns the object to.
  engine::Vec3 origin() const { return origin_; }

  // Starts (or restarts) the shake from the object's current spot, unless a shake is
  // running, whose spot is kept.
  void play(const ShakeSettings& s);
  void update() override;
  void on_disable() override;

 private:
  engine::Vec3 next_offset(float strength);
  void finish();

  bool running_ = false;
  float elapsed_ = 0;
  int segment_ = -1;
  engine::Vec3 origin_{};
  engine::Vec3 from_{}, to_{};
  engine::Vec3 last_dir_{0, 0, 1};
};

// Shakes the object's local position; the component is added on first use and kept.
PositionShake& shake_position(engine::GameObject& target, const ShakeSettings& s);

}  // namespace platform
