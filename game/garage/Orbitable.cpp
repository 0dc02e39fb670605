/*
 * Keeps its object on a sphere round a target, looking inwards. Callers set wanted angles through
 * SetRotation, and late_update eases the current angles towards them, derives the distance and
 * calls place to write the transform. SetTarget resets all of this through Init, so wanted angles
 * have to be set after it. In the angle fields X is pitch and Y is yaw.
 */
#include "game/garage/Orbitable.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace game {

// The configured range is copied into the working one that the rest of the code reads, so this
// must come before the first SetTarget.
void Orbitable::awake() {
  DistanceMin = _distanceMin;
  DistanceMax = _distanceMax;
}

void Orbitable::SetTarget(engine::GameObject* t) { SetTarget(t, {}); }

void Orbitable::SetTarget(engine::GameObject* t, engine::Vec3 offset) {
  _target = engine::Ref<engine::GameObject>(t);
  _rotationOffset = offset;
  Init();
}

void Orbitable::Init() {
  _distance = DistanceMin;
  const float p = ClampAngle(_yMinLimit, _yMinLimit, _yMaxLimit);
  // Current and wanted angles are set alike, so a new target is framed at once at the lowest
  // pitch, without easing.
  _targetRotationX = _currentRotationX = p;
  _targetRotationY = _currentRotationY = 0;
  place();
}

float Orbitable::ClampAngle(float angle, float min, float max) {
  // At most one full turn is removed before clamping: with limits 10 to 45, 400 becomes 40 and
  // passes, while -370 becomes -10 and ends at 10.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  // std::clamp requires min <= max, so reversed limits collapse to min.
  return std::clamp(angle, min, std::max(min, max));
}

void Orbitable::SetRotation(float& x, float& y) {
  y = ClampAngle(y, _yMinLimit, _yMaxLimit);
  // The arguments swap here: y is the pitch and x the yaw. Yaw is not wrapped, so a steadily
  // growing value keeps turning the same way.
  _targetRotationX = y;
  _targetRotationY = x;
}

// A fraction of 0.5 in the range 1 to 5 gives 3. While _zoom is on and the pitch limits differ,
// late_update replaces this value from the pitch.
void Orbitable::SetDistance(float f) { _distance = DistanceMin + f * (DistanceMax - DistanceMin); }

void Orbitable::place() {
  engine::GameObject* t = _target.get();
  if (!t) return;
  const engine::Quat rotation = engine::Quat::euler(_currentRotationX, _currentRotationY, 0);
  transform().set_position_and_rotation(t->transform().position() + rotation * engine::Vec3{0, 0, -_distance},
                                        rotation);
  transform().rotate(_rotationOffset);
}

void Orbitable::late_update() {
  if (!_target.get()) return;
  // Capping the share at 1 makes a long frame land on the wanted angles instead of overshooting:
  // 0.5 s at speed 4 would give 2.
  const float step = std::clamp(world().time().delta_time() * _speed, 0.f, 1.f);
  _currentRotationX += (_targetRotationX - _currentRotationX) * step;
  _currentRotationY += (_targetRotationY - _currentRotationY) * step;
  if (_zoom && _yMaxLimit != _yMinLimit) {
    // Unequal limits keep the divisor from being zero. Pitch 27.5 between 10 and 45 gives 0.5, so
    // a range of 1 to 5 yields distance 3.
    const float f = std::clamp((_currentRotationX - _yMinLimit) / (_yMaxLimit - _yMinLimit), 0.f, 1.f);
    _distance = DistanceMin + (DistanceMax - DistanceMin) * f;
  }
  _distance = std::clamp(_distance, std::min(DistanceMin, DistanceMax), std::max(DistanceMin, DistanceMax));
  place();
}

void Orbitable::reflect(engine::TypeBuilder<Orbitable>& t) {
  t.field("_distanceMin", &Orbitable::_distanceMin)
      .field("_distanceMax", &Orbitable::_distanceMax)
      .field("DistanceMin", &Orbitable::DistanceMin)
      .field("DistanceMax", &Orbitable::DistanceMax)
      .field("_yMinLimit", &Orbitable::_yMinLimit)
      .field("_yMaxLimit", &Orbitable::_yMaxLimit)
      .field("_speed", &Orbitable::_speed)
      .field("_zoom", &Orbitable::_zoom)
      .field("_target", &Orbitable::_target)
      .field("_distance", &Orbitable::_distance)
      .field("_targetRotationX", &Orbitable::_targetRotationX)
      .field("_targetRotationY", &Orbitable::_targetRotationY)
      .field("_currentRotationX", &Orbitable::_currentRotationX)
      .field("_currentRotationY", &Orbitable::_currentRotationY)
      .field("_rotationOffset", &Orbitable::_rotationOffset)
      .op("SetDistance", &Orbitable::SetDistance)
      .op("EnableOrbit", &Orbitable::EnableOrbit)
      .op("DisableOrbit", &Orbitable::DisableOrbit);
}

}  // namespace game
