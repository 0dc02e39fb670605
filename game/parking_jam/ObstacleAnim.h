#pragma once
// An obstacle in the car park (a pillar, a bin) that shakes when a car hits it.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class ObstacleAnim : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> Anim;

  void Hit();
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<ObstacleAnim>& t);
};

}  // namespace game
