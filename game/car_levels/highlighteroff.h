#pragma once
// Left on some level objects by the designers; it does nothing.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class highlighteroff : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<highlighteroff>& t);
};

}  // namespace game
