#pragma once
// A coin that flies to the car while the magnet is on and the car is near enough.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class coin_magnet : public engine::Behaviour {
 public:
  static inline engine::Ref<engine::GameObject> coinHit;  // where coins fly to: the active car's carHit
  static inline engine::Ref<coin_magnet> coin_Magnet;     // the last coin created

  float speed = 5;

  void awake() override;
  void start() override;
  void fixed_update() override;

  // Spherical interpolation of two position vectors: the direction turns, the length
  // blends straight.
  static engine::Vec3 slerp(engine::Vec3 a, engine::Vec3 b, float t);

  static void reflect(engine::TypeBuilder<coin_magnet>& t);
};

}  // namespace game
