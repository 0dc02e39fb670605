#pragma once
// Reports at start-up which quality tier the device's memory would suit. It only
// logs: no setting is changed.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class quality_set : public engine::Behaviour {
 public:
  float lowestramsize = 0;  // MB, set in the scene
  float graphicmemory = 0;  // MB, set in the scene

  void start() override;

  static void reflect(engine::TypeBuilder<quality_set>& t);
};

}  // namespace game
