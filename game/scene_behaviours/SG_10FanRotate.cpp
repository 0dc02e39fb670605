#include "game/scene_behaviours/SG_10FanRotate.h"

#include "engine/core/transform.h"

namespace game {

void SG_10FanRotate::update() {
  // Only the chosen component is written, so the others must start at zero: Y with speed 6 gives
  // (0, 6, 0), or 360 degrees a second at 60 frames.
  engine::Vec3 turn;
  switch (RotateAxis) {
    case Axis::X: turn.x = speed; break;
    case Axis::Y: turn.y = speed; break;
    case Axis::Z: turn.z = speed; break;
  }
  transform().rotate(turn, engine::Space::Self);
}

void SG_10FanRotate::reflect(engine::TypeBuilder<SG_10FanRotate>& t) {
  // These numbers must match the values of the Axis enum.
  t.field("RotateAxis", &SG_10FanRotate::RotateAxis, {{"X", 0}, {"Y", 1}, {"Z", 2}})
      .field("speed", &SG_10FanRotate::speed);
}

}  // namespace game
