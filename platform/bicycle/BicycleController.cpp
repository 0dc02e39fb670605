#include "platform/bicycle/BicycleController.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace platform {

using engine::Vec3;

namespace {

// Moves `from` towards `to` by at most `step`.
float approach(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}

}  // namespace

float BicycleController::next_speed(float dt) const {
  const float limit = std::max(forward_speed_limit, 0.f);
  float v = std::max(speed, 0.f);  // a bicycle does not roll backwards
  if (brake) return approach(v, 0, std::max(brake_deceleration, 0.f) * dt);
  const float throttle = activeControl ? std::clamp(forward_acceleration, 0.f, 1.f) : 0.f;
  if (throttle > 0 && v < limit) return approach(v, limit, std::max(acceleration, 0.f) * throttle * dt);
  // Rolling out, or above a limit that was lowered: ease down towards the limit or a stop.
  const float rest = throttle > 0 ? limit : 0.f;
  return approach(v, rest, std::max(coast_deceleration, 0.f) * dt);
}

float BicycleController::speed_ratio() const {
  return forward_speed_limit > 0 ? speed / forward_speed_limit : 0.f;
}

void BicycleController::fixed_update() {
  const float dt = world().time().fixed_delta_time();
  speed = next_speed(dt);
  drive(dt);
}

void BicycleController::drive(float dt) {
  engine::Transform& t = transform();
  Vec3 ahead = t.forward();
  auto* body = get_component<engine::Rigidbody>();
  if (body && body->enabled() && !body->is_kinematic()) {
    // Keep the vertical part so the bicycle still falls and lands.
    Vec3 flat{ahead.x, 0, ahead.z};
    flat = flat.normalized();
    Vec3 v = body->velocity();
    Vec3 want = flat * speed + Vec3{0, v.y, 0};
    // Leave a bicycle standing still alone, so its body can go to sleep.
    if (engine::near(v, want, 1e-4f)) return;
    body->set_velocity(want);
    return;
  }
  Vec3 next = t.position() + ahead * (speed * dt);
  if (body && body->enabled()) body->move_position(next);
  else t.set_position(next);
}

}  // namespace platform
