#include "platform/bicycle/BicycleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace platform {

using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDeg = 180 / kPi;
// Below this speed the bicycle turns less: a standing bicycle does not spin on the spot.
constexpr float kFullTurnSpeed = 3;
// The ray starts this far above the origin, inside the frame, so a wheel sunk a little
// into the road still finds it.
constexpr float kProbeLift = 0.5f;
// The road's grip takes a little of the speed every step; losing more than this in one
// step means the bicycle ran into something.
constexpr float kBlockedSlack = 1.5f;
// The up part of the steepest road normal a wheel still rides on (about 45 degrees).
constexpr float kSteepestRoad = 0.7f;

// Moves `from` towards `to` by at most `step`.
float approach(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}

// The heading (degrees about up) and the nose-down pitch (degrees, the Euler x of the
// level files: negative raises the nose) of a rotation, ignoring any roll.
void heading_and_pitch(const engine::Quat& q, float& yaw, float& pitch) {
  Vec3 f = q * Vec3::forward();
  yaw = std::atan2(f.x, f.z) * kDeg;
  pitch = -std::asin(std::clamp(f.y, -1.f, 1.f)) * kDeg;
}

// The pitch of a bicycle heading `yaw` on a road with normal `n`.
float pitch_on(Vec3 n, float yaw) {
  const float r = yaw / kDeg;
  Vec3 flat{std::sin(r), 0, std::cos(r)};
  Vec3 along = flat - n * dot(flat, n);
  if (along.sqr_length() < 1e-8f) return 0;
  along = along.normalized();
  return -std::asin(std::clamp(along.y, -1.f, 1.f)) * kDeg;
}

}  // namespace

void BicycleController::hold(DriveControl control, float value) {
  if (std::isnan(value)) value = 0;
  held_ = true;
  switch (control) {
    case DriveControl::Gas:
      held_pedal_ = std::clamp(value, 0.f, 1.f);
      press_while_held(pedalButton, held_pedal_);
      break;
    case DriveControl::Brake:
      held_brake_ = std::clamp(value, 0.f, 1.f);
      press_while_held(brakeButton, held_brake_);
      break;
    case DriveControl::Steer: held_steer_ = std::clamp(value, -1.f, 1.f); break;
    case DriveControl::Handbrake:
    case DriveControl::Nitro: break;
  }
}

float BicycleController::held(DriveControl control) const {
  switch (control) {
    case DriveControl::Gas: return held_pedal_;
    case DriveControl::Brake: return held_brake_;
    case DriveControl::Steer: return held_steer_;
    default: return 0;
  }
}

void BicycleController::release_all() {
  for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Steer}) hold(c, 0);
}

void BicycleController::copy_hold() {
  if (!held_ && !pedalButton && !brakeButton && !leftButton && !rightButton) return;
  auto button = [](const engine::Ref<DriveButton>& b) { return is_pressed(b) ? 1.f : 0.f; };
  forward_acceleration = std::max(held_pedal_, button(pedalButton));
  brake = std::max(held_brake_, button(brakeButton)) > 0;
  steer = std::clamp(held_steer_ + button(rightButton) - button(leftButton), -1.f, 1.f);
}

void BicycleController::on_enable() {
  // The rider keeps the bicycle upright and the drive turns it; Bullet only moves it.
  if (auto* body = get_component<engine::Rigidbody>(); body && !body->is_kinematic())
    body->set_constraints(body->constraints() | engine::kFreezeRotation);
}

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
  copy_hold();
  // Pedalling in the air spins the rear wheel up for the landing, as arcade riders expect.
  speed = next_speed(dt);
  drive(dt);
  show_lean(dt);
}

void BicycleController::drive(float dt) {
  engine::Transform& t = transform();
  auto* body = get_component<engine::Rigidbody>();
  if (body && body->enabled() && !body->is_kinematic()) {
    ride(*body, dt);
    return;
  }
  grounded_ = true;
  Vec3 next = t.position() + t.forward() * (speed * dt);
  if (body && body->enabled()) body->move_position(next);
  else t.set_position(next);
}

std::optional<Vec3> BicycleController::road_below(const engine::Rigidbody& body) const {
  const Vec3 from = transform().position() + Vec3::up() * kProbeLift;
  for (const engine::RaycastHit& hit :
       world().physics().raycast_all(from, -Vec3::up(), kProbeLift + ground_probe, engine::kAllLayers,
                                     engine::QueryTriggers::Ignore))
    // The edge or face of a block below is no road to ride on: a lip would tip the
    // frame nose down just as it takes off.
    if (hit.rigidbody != &body) return hit.normal.y >= kSteepestRoad ? std::optional<Vec3>(hit.normal) : std::nullopt;
  return std::nullopt;
}

void BicycleController::ride(engine::Rigidbody& body, float dt) {
  engine::Transform& t = transform();
  float yaw = 0, pitch = 0;
  heading_and_pitch(t.rotation(), yaw, pitch);
  std::optional<Vec3> road = road_below(body);
  grounded_ = road.has_value();
  // Ridden (or flown) into something that does not give way (a wall, a barrel too heavy to
  // kick): the bicycle stops with it instead of pedalling on against it.
  const float moving = dot(body.velocity(), t.forward());
  if (moving < speed - kBlockedSlack) speed = std::max(moving, 0.f);

  const float input = activeControl ? std::clamp(steer, -1.f, 1.f) : 0.f;
  const float pace = std::clamp(speed / kFullTurnSpeed, 0.f, 1.f);
  yaw += input * turn_rate * pace * (grounded_ ? 1.f : air_turn_share) * dt;
  // On the road the frame takes the road's slope; in the air it keeps the pitch it left
  // the ramp with, and the landing blend (or the road) brings it back.
  if (grounded_) pitch += (pitch_on(*road, yaw) - pitch) * std::min(1.f, pitch_follow * dt);
  t.set_rotation(engine::Quat::euler(pitch, yaw, 0));

  Vec3 v = body.velocity();
  Vec3 want;
  if (grounded_) {
    // Along the road; a wheel still coming down onto it keeps falling until it touches,
    // so a landing settles on the road instead of hovering over it. Off a ramp's lip the
    // road is gone and the air keeps the climb's upward speed.
    const float towards = std::min(dot(v, *road), 0.f);
    want = t.forward() * speed + *road * towards;
  } else {
    const float r = yaw / kDeg;
    want = Vec3{std::sin(r), 0, std::cos(r)} * speed + Vec3{0, v.y, 0};
  }
  // Leave a bicycle standing still alone, so its body can go to sleep.
  if (engine::near(v, want, 1e-4f)) return;
  body.set_velocity(want);
}

void BicycleController::show_lean(float dt) {
  const float input = activeControl ? std::clamp(steer, -1.f, 1.f) : 0.f;
  const float target = input * max_lean * std::clamp(speed_ratio() * 2, 0.f, 1.f);
  // The rider leans in over a fraction of a second, not at once.
  lean += (target - lean) * std::min(1.f, 8 * dt);
  if (engine::GameObject* pivot = lean_pivot.get()) pivot->transform().set_local_euler_angles({0, 0, -lean});
}

}  // namespace platform
