#include "game/parking_jam/AlControl.h"

namespace game {

void AlControl::start() {
  auto* agent = get_component<platform::PathAgent>();
  myNavMeshAgent = engine::Ref<platform::PathAgent>(agent);
  engine::GameObject* des = Des.get();
  if (!agent || !des) return;
  // Straight to the destination: the agent's route is the one point.
  agent->lane.clear();
  agent->exit_route = {des->transform().position()};
  agent->set_enabled(true);
}

}  // namespace game
