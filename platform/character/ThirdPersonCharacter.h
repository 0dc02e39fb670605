#pragma once
// Walks its object over the ground from two inputs, as a third-person hero does:
// horizontal (-1 left .. 1 right) and vertical (-1 back .. 1 ahead), relative to the
// heading of `view` (the camera) when one is set, else to the world axes. The object
// turns to face the way it walks. With a dynamic Rigidbody the walk sets the body's
// horizontal velocity (gravity keeps the vertical part); without one, or with a
// kinematic body, the object is moved. It runs in the physics step.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"

namespace platform {

class ThirdPersonCharacter : public engine::Behaviour {
 public:
  // ---- inputs ----
  float horizontal = 0;
  float vertical = 0;

  // ---- tuning ----
  float walk_speed = 3;     // metres per second at full input
  float turn_speed = 540;   // degrees per second
  engine::Ref<engine::GameObject> view;

  // The ground direction (length up to 1) the inputs ask for.
  engine::Vec3 wanted_move() const;

  void fixed_update() override;

 private:
  void walk(float dt);
};

}  // namespace platform
