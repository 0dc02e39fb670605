#pragma once
// An orbit camera: circles its target at a pitch kept within a range, with the distance
// tied to the pitch (closer when low, further when high), easing towards the wanted
// pitch and yaw.
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class Orbitable : public engine::Behaviour {
 public:
  float _distanceMin = 1, _distanceMax = 5;
  float DistanceMin = 1, DistanceMax = 5;
  float _yMinLimit = 10, _yMaxLimit = 45;  // degrees
  float _speed = 4;
  bool _zoom = true;
  engine::Ref<engine::GameObject> _target;
  float _distance = 0;
  float _targetRotationX = 0, _targetRotationY = 0;    // wanted pitch and yaw
  float _currentRotationX = 0, _currentRotationY = 0;  // smoothed pitch and yaw
  engine::Vec3 _rotationOffset{};
  float _currentDistanceMin = 0, _currentDistanceMax = 0;

  void awake() override;
  void late_update() override;

  void SetTarget(engine::GameObject* t);
  void SetTarget(engine::GameObject* t, engine::Vec3 offset);
  // Wanted yaw x and pitch y; the pitch is brought into range and written back.
  void SetRotation(float& x, float& y);
  void SetDistance(float f);
  static float ClampAngle(float angle, float min, float max);
  void EnableOrbit() { set_enabled(true); }
  void DisableOrbit() { set_enabled(false); }
  std::pair<float, float> InitialRotation() const { return {0, _yMinLimit}; }

  static void reflect(engine::TypeBuilder<Orbitable>& t);

 protected:
  void Init();
  void place();
};

}  // namespace game
