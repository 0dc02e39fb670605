#pragma once
// Marks traffic zones in some levels; it does nothing.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class TrafficTrigger : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<TrafficTrigger>& t);
};

}  // namespace game
