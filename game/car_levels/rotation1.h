#pragma once
// Spins a track decoration about its own axes.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class rotation1 : public engine::Behaviour {
 public:
  bool x = false, y = false, z = false;
  float speed = 5;  // degrees per second

  void update() override;

  static void reflect(engine::TypeBuilder<rotation1>& t);
};

}  // namespace game
