#pragma once
// Keeps TargetPos 2 m ahead of it along the world z axis, turned to its own yaw only.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class ParentNull : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> TargetPos;

  void update() override;

  static void reflect(engine::TypeBuilder<ParentNull>& t);
};

}  // namespace game
