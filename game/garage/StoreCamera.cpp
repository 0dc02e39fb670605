/*
 * Glides the garage camera between fixed stands, chosen by which customisation panel is showing.
 * Enabling it turns the main camera off and starts two short delays that lead to check_cam, which
 * only picks a target; update does the moving, frame by frame. Both position and rotation cover a
 * share of what remains, then snap once they are close. A set rotate_bool or an empty target
 * leaves the camera where it is.
 */
#include "game/garage/StoreCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "game/garage/carsel.h"
#include "game/garage/garage_store.h"

namespace game {

using garage::shown;

namespace {

// Close enough to snap: a hundredth of a unit and a tenth of a degree.
constexpr float kSnapDistance = 0.01f, kSnapAngle = 0.1f;

engine::Vec3 move_towards(engine::Vec3 from, engine::Vec3 to, float max_step) {
  engine::Vec3 d = to - from;
  float len = d.length();
  // Returning the goal itself avoids overshoot, and the zero test keeps the division below from
  // ever seeing a zero length.
  if (len <= max_step || len == 0) return to;
  return from + d * (max_step / len);
}

// Turns an angle towards another by at most max_step degrees, the shorter way round.
float move_towards_angle(float from, float to, float max_step) {
  // From 350 to 10 the raw difference is -340, which becomes +20; with a step of 5 the result is
  // 355, not 345.
  float delta = std::fmod(to - from, 360.f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  if (std::abs(delta) <= max_step) return from + delta;
  return from + std::copysign(max_step, delta);
}

}  // namespace

void StoreCamera::on_enable() {
  inst = *this;
  if (engine::GameObject* m = main_cam.get()) m->set_active(false);
  // changecam adds a second delay of the same length, so the stand is chosen about 0.1 s after
  // enabling.
  invoke("changecam", 0.05f);
}

void StoreCamera::changecam() { invoke("check_cam", 0.05f); }

void StoreCamera::check_cam() {
  // An index beyond the list gives an empty reference, which stops the movement instead of reading
  // out of bounds.
  auto stand = [this](std::size_t i) { return i < targets.size() ? targets[i] : engine::Ref<engine::GameObject>(); };
  carsel* cars = carsel::inst.get();
  if (!cars || !shown(cars->customization)) {
    target = stand(1);
    return;
  }
  // The first panel found showing wins. If none of the three is, the previous target is kept.
  if (shown(paint)) target = stand(0);
  else if (shown(rim)) target = stand(1);
  else if (shown(spoiler)) target = stand(3);
}

void StoreCamera::update() {
  engine::GameObject* to = target.get();
  if (rotate_bool || !to) return;
  engine::Transform& me = transform();
  const engine::Transform& there = to->transform();
  distance = engine::distance(me.position(), there.position());
  const float angle = engine::angle_between(me.rotation(), there.rotation());
  // Both must be within their limits before the snap, so a camera already in place still finishes
  // its turn.
  if (distance > kSnapDistance || angle > kSnapAngle) {
    const float dt = world().time().delta_time();
    // At distance 2 and a 0.02 s frame the step is 0.16 units, and it shrinks as the camera closes
    // in.
    me.set_position(move_towards(me.position(), there.position(), dt * distance * 4));
    // The same frame covers 0.8 of the angle, so the turn settles much sooner than the move.
    const float step = angle * dt * 40;
    engine::Vec3 a = me.euler_angles(), b = there.euler_angles();
    me.set_euler_angles({move_towards_angle(a.x, b.x, step), move_towards_angle(a.y, b.y, step),
                         move_towards_angle(a.z, b.z, step)});
  } else {
    me.set_position_and_rotation(there.position(), there.rotation());
  }
}

void StoreCamera::reflect(engine::TypeBuilder<StoreCamera>& t) {
  t.instance("inst", &inst)
      .field("targets", &StoreCamera::targets)
      .field("target", &StoreCamera::target)
      .field("distance", &StoreCamera::distance)
      .field("main_cam", &StoreCamera::main_cam)
      .field("rotate_cam", &StoreCamera::rotate_cam)
      .field("rotate_bool", &StoreCamera::rotate_bool)
      .field("paint", &StoreCamera::paint)
      .field("rim", &StoreCamera::rim)
      .field("spoiler", &StoreCamera::spoiler)
      .op("changecam", &StoreCamera::changecam)
      .op("check_cam", &StoreCamera::check_cam);
}

}  // namespace game
