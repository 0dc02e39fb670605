#pragma once
// Starts its object's navigation agent toward a destination point at the start.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/path/PathAgent.h"

namespace game {

class AlControl : public engine::Behaviour {
 public:
  engine::Ref<platform::PathAgent> myNavMeshAgent;
  engine::Ref<engine::GameObject> Des;

  void start() override;

  static void reflect(engine::TypeBuilder<AlControl>& t) {
    t.field("myNavMeshAgent", &AlControl::myNavMeshAgent).field("Des", &AlControl::Des);
  }
};

}  // namespace game
