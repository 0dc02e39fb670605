/*
 * Places the camera at a fresh random offset from originalPos each frame of a shake, never from
 * its last position, so the jumps cannot add up to a drift.
 */
#include "game/car_levels/shakeeffect.h"

#include "engine/core/world.h"

namespace game {

void shakeeffect::awake() {
  if (!camTransform) camTransform = game_object().ref();
}

void shakeeffect::on_enable() {
  if (auto* cam = camTransform.get()) originalPos = cam->transform().local_position();
}

engine::Vec3 shakeeffect::inside_unit_sphere() {
  auto& rnd = world().random();
  for (;;) {
    engine::Vec3 p{rnd.range(-1, 1), rnd.range(-1, 1), rnd.range(-1, 1)};
    // Draws from the cube that fall outside the unit ball are thrown away: (1, 1, 0) has length
    // 1.41 and is redrawn.
    if (p.length() <= 1) return p;
  }
}

void shakeeffect::update() {
  auto* cam = camTransform.get();
  if (!cam) return;
  if (shakeDuration > 0) {
    cam->transform().set_local_position(originalPos + inside_unit_sphere() * shakeAmount);
    // decreaseFactor sets how fast the shake is used up: a duration of 1 lasts half a second at
    // factor 2.
    shakeDuration -= world().time().delta_time() * decreaseFactor;
  } else {
    shakeDuration = 0;
    cam->transform().set_local_position(originalPos);
  }
}

void shakeeffect::reflect(engine::TypeBuilder<shakeeffect>& t) {
  t.field("camTransform", &shakeeffect::camTransform)
      .field("shakeDuration", &shakeeffect::shakeDuration)
      .field("shakeAmount", &shakeeffect::shakeAmount)
      .field("decreaseFactor", &shakeeffect::decreaseFactor)
      .field("originalPos", &shakeeffect::originalPos);
}

}  // namespace game
