#pragma once
// Follow camera for the bicycle: sits behind and above its target (offset in the
// target's own axes) and eases towards that spot, looking at the target. It follows in
// the late update, after the bicycle has moved.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"

namespace platform {

class BicycleCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vec3 offset{0, 2.5f, -6};  // in the target's axes
  float look_height = 1;             // the camera looks this far above the target
  float follow_rate = 5;             // per second; larger follows more tightly, <= 0 snaps

  void late_update() override;
  // Moves straight to the follow spot (after a teleport of the target).
  void snap();

 private:
  void place(float blend);
};

}  // namespace platform
