#pragma once
// Camera shake: while shakeDuration runs down the camera jumps about its resting place
// (its local position when the shake was switched on); then it goes back there exactly.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class shakeeffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camTransform;  // empty: this object
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  engine::Vec3 originalPos{};

  void awake() override;
  void on_enable() override;
  void update() override;

  static void reflect(engine::TypeBuilder<shakeeffect>& t);

 private:
  engine::Vec3 inside_unit_sphere();
};

}  // namespace game
