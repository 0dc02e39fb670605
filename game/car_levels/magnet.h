#pragma once
// Marks a magnet pick-up on the track; the car's trigger code goes by its tag.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class magnet : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<magnet>& t);
};

}  // namespace game
