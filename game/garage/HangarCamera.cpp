#include "game/garage/HangarCamera.h"

#include "engine/core/world.h"

namespace game {

void HangarCamera::start() {
  _idleTimer = 0;
  SetTarget(_cameraTarget.get());
  _camRotationX = 166;
  _camRotationY = 8.6f;
  SetRotation(_camRotationX, _camRotationY);
}

void HangarCamera::OnDrag(float dx, float dy) {
  _camRotationX += 2 * dx;
  _camRotationY -= dy;
  SetRotation(_camRotationX, _camRotationY);
  _idleTimer = 0;
}

void HangarCamera::update() {
  // The drag area reports this frame's movement; any movement is a finger event.
  if (platform::TouchField* touch = _touchController.get())
    if (touch->drag_x() != 0 || touch->drag_y() != 0) OnDrag(touch->drag_x(), touch->drag_y());
  const float dt = world().time().delta_time();
  _idleTimer += dt;
  if (_idleTimer > kIdleWait) {
    _camRotationX += dt;
    SetRotation(_camRotationX, _camRotationY);
  }
}

void HangarCamera::reflect(engine::TypeBuilder<HangarCamera>& t) {
  t.base<Orbitable>()
      .field("_touchController", &HangarCamera::_touchController)
      .field("_cameraTarget", &HangarCamera::_cameraTarget)
      .field("_camRotationX", &HangarCamera::_camRotationX)
      .field("_camRotationY", &HangarCamera::_camRotationY)
      .field("_idleTimer", &HangarCamera::_idleTimer)
      .op("OnDrag", &HangarCamera::OnDrag);
}

}  // namespace game
