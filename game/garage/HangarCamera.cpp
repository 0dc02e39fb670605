#include "game/garage/HangarCamera.h"

#include "engine/core/world.h"

namespace game {

void HangarCamera::start() {
  _idleTimer = 0;
  SetTarget(_cameraTarget.get());
  if (TouchController* touch = _touchController.get()) {
    // The touch input may outlive this camera: the handler holds it weakly.
    engine::Ref<HangarCamera> self(this);
    touch->EventTouchMoved.push_back([self](engine::Vec3 delta) {
      if (HangarCamera* cam = self.get()) cam->touch_moved(delta);
    });
  }
  _camRotationX = 166;
  _camRotationY = 8.6f;
  SetRotation(_camRotationX, _camRotationY);
}

void HangarCamera::touch_moved(engine::Vec3 delta) {
  // A camera that is not shown keeps its view; a drag that went down elsewhere than on
  // the drag area (a button, a strip of items) is not meant for it.
  if (!is_active_and_enabled()) return;
  if (_dragArea && !_dragArea->pressed()) return;
  // The screen's y runs down; a drag up reads positive.
  OnDrag(delta.x, -delta.y);
}

void HangarCamera::OnDrag(float dx, float dy) {
  _camRotationX += 2 * dx;
  _camRotationY -= dy;
  SetRotation(_camRotationX, _camRotationY);
  _idleTimer = 0;
}

void HangarCamera::update() {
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
      .field("_dragArea", &HangarCamera::_dragArea)
      .field("_cameraTarget", &HangarCamera::_cameraTarget)
      .field("_camRotationX", &HangarCamera::_camRotationX)
      .field("_camRotationY", &HangarCamera::_camRotationY)
      .field("_idleTimer", &HangarCamera::_idleTimer)
      .op("OnDrag", &HangarCamera::OnDrag);
}

}  // namespace game
