#pragma once
// Spins a fan or a wheel about one of its own axes by a fixed angle every frame, so it
// turns faster on a faster phone, as the designers tuned it.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class SG_10FanRotate : public engine::Behaviour {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  Axis RotateAxis = Axis::X;
  float speed = 0.f;  // degrees per frame

  void update() override;

  static void reflect(engine::TypeBuilder<SG_10FanRotate>& t);
};

}  // namespace game
