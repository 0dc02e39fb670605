#pragma once
// The rider's landing blend: while the road is out of reach below the rider the blend
// arms itself, and once the road comes within reach the rider is eased towards the
// road's orientation for one second of game time.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/quat.h"
#include "engine/reflect/registry.h"

namespace game {

class SetRotationOnLanding2 : public engine::Behaviour {
 public:
  float raycastLength = 10;
  float rotationLerpSpeed = 1;
  std::uint32_t roadLayerMask;  // the layer named "Road"
  bool DoRotateNow = false;

  SetRotationOnLanding2();

  void update() override;

  void RotateStart();
  void RotateOff();

  static void reflect(engine::TypeBuilder<SetRotationOnLanding2>& t);
};

// The normalised linear blend of two orientations, taking the shorter way round.
engine::Quat blend_rotation(const engine::Quat& from, const engine::Quat& to, float weight);

}  // namespace game
