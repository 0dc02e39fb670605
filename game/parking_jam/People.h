#pragma once
// A pedestrian of the car park. It walks a loop of waypoints (each has a marker tagged
// "Finish" that sends it on to the next), stands while a car stands in it, and its own
// tag "GameOver" makes a sliding car that touches it fail the level.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class People : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Waypoints;
  int indexValue = 0;
  engine::Ref<engine::GameObject> Target;
  float Rotationspeed = 5;
  bool StopHere = false;
  engine::Vec3 Velocity{};
  engine::Ref<engine::Animator> animator;

  void StopHim();
  void MoveHim();

  // One step of the critically damped walk toward `target` with a smoothing time of
  // `smooth` seconds; `velocity` carries over from step to step.
  static engine::Vec3 smooth_damp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smooth,
                                  float dt);

  void on_enable() override;
  void fixed_update() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<People>& t);
};

}  // namespace game
