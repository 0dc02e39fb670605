#pragma once
// The lane border round the car park: a car that touches it takes no more swipes and
// its path agent drives it along the lane to the exit.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class Border : public engine::Behaviour {
 public:
  // The cars are kinematic trigger volumes, so their touch arrives as a trigger entry;
  // a simulated body would bring a collision instead, and both hand over.
  void on_trigger_enter(engine::Collider& other) override;
  void on_collision_enter(const engine::Collision& c) override;

  static void reflect(engine::TypeBuilder<Border>&) {}

 private:
  void hand_over(engine::GameObject& car);
};

}  // namespace game
