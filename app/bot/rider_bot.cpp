/*
 * Rides the current bicycle along the stored level's route, one step per frame. Each step picks up
 * the active bicycle, watches for the finish, turns its pose into pedals and steering, and sends
 * them through hold unless a fall or a standstill calls for a reset. Route following and jump
 * detection come from RouteRun, whose follower, placement and last position this code shares.
 */
#include "app/bot/rider_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/levels/bicycle_levels.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/bicycle_levels/CicleGameManager.h"

namespace app::bot {

namespace {

using platform::DriveControl;
constexpr float kPi = 3.14159265f;
constexpr float kKmh = 3.6f;

}  // namespace

platform::BicycleController* active_bicycle(engine::World&) {
  const game::CicleGameManager* m = game::CicleGameManager::instance.get();
  if (!m) return nullptr;
  platform::BicycleController* bike = m->active_bicycle();
  return bike && bike->game_object().active_in_hierarchy() ? bike : nullptr;
}

std::vector<RoutePoint> stored_bicycle_route(engine::World& w) {
  if (w.prefs().get_int("modeset") != 0) return {};
  const content::levels::LevelInfo* level = content::levels::find_bicycle_level(w.prefs().get_int("level_number1"));
  return level ? level->route : std::vector<RoutePoint>{};
}

// At 5 m/s on a curvature of 0.1 the bicycle must turn 0.5 rad/s, about 28.6 degrees per second,
// so a turn rate of 90 needs about 0.32 steer. Speed counts as at least 1 m/s, which keeps some
// steering at a standstill, and a turn rate that is not positive gives 0 instead of a division by
// zero.
float RiderBot::steer_for(float curvature, float speed, float turn_rate) {
  if (!(turn_rate > 0)) return 0;
  // The bicycle turns at turn_rate x steer degrees per second; an arc of curvature k at
  // speed v turns at v x k radians per second.
  const float rate = std::max(speed, 1.f) * curvature * 180 / kPi;
  return std::clamp(rate / turn_rate, -1.f, 1.f);
}

void RiderBot::take(platform::BicycleController& bike) {
  bike_ = engine::Ref<platform::BicycleController>(&bike);
  begin(stored_bicycle_route(world_));
  // A bicycle turns tighter and rides slower than a car: look less far ahead.
  follower_.look_ahead_m = 5;
  follower_.look_ahead_per_kmh = 0.08f;
  follower_.reach_m = 3;
  stuck_for_ = 0;
}

CarPose RiderBot::pose_of(const platform::BicycleController& bike) const {
  const engine::Transform& t = bike.game_object().transform();
  engine::Vec3 f = t.forward();
  // The heading is flattened so that slopes and lean do not disturb the steering geometry. The
  // right vector follows from it: forward (0, 0, 1) gives right (1, 0, 0).
  f.y = 0;
  f = f.normalized();
  return {t.position(), f, engine::Vec3{f.z, 0, -f.x}, bike.speed * kKmh, 1};
}

bool RiderBot::level_finished() const {
  const game::CicleGameManager* m = game::CicleGameManager::instance.get();
  if (!m) return false;
  const engine::GameObject* confetti = m->ParticlesOnFinish.get();
  const engine::GameObject* panel = m->CompletePanel.get();
  return (confetti && confetti->active_self()) || (panel && panel->active_in_hierarchy());
}

void RiderBot::step() {
  platform::BicycleController* bike = active_bicycle(world_);
  if (bike && bike != bike_.get()) take(*bike);
  if (!bike_) return;
  watch_.observe(world_, &bike_->game_object(), events_);
  // The finished_ flag makes this happen once, so the finish is reported a single time and the
  // inputs are released.
  if (!finished_ && level_finished()) {
    finished_ = true;
    events_.push_back({BotEvent::Kind::Finish, "over the finish line"});
    let_go();
  }
  if (finished_ || !bike || !follower_.has_route()) return;
  // Before the hand-over the bicycle takes no input: nothing to press yet.
  if (!bike->enabled() || !bike->activeControl) return;

  const CarPose pose = pose_of(*bike);
  notice_put_back(pose);
  const auto* body = bike->game_object().get_component<engine::Rigidbody>();
  if (body && body->is_kinematic()) {
    // While the level holds the bicycle it may be moved elsewhere, so its place on the route is
    // looked up afresh afterwards.
    placed_ = false;
    hold({});
    return;
  }
  follow(pose);
  if (fallen(pose, kFallMetres)) return press_reset("off the track");
  Pedals p = ride(pose, *bike);
  const float dt = world_.time().delta_time();
  // One frame with little gas or at 0.5 m/s or more sets the count back to zero, so only an
  // unbroken standstill leads to a reset.
  stuck_for_ = p.gas > 0.2f && bike->speed < 0.5f ? stuck_for_ + dt : 0;
  if (stuck_for_ > kStuckSeconds) return press_reset("stuck");
  hold(p);
}

// The follower's pedals, with the steering worked out for a bicycle's turn rate.
Pedals RiderBot::ride(const CarPose& pose, const platform::BicycleController& bike) const {
  Pedals p = follower_.pedals(pose, Steering{});
  const float speed = std::max(bike.speed, 0.f);
  const engine::Vec3 aim =
      follower_.look_ahead_point(pose.position, follower_.look_ahead_m + follower_.look_ahead_per_kmh * pose.speed_kmh);
  const engine::Vec3 d = aim - pose.position;
  const float x = engine::dot(d, pose.right), z = engine::dot(d, pose.forward);
  // The arc through the aim point that starts along the heading has curvature 2x / (x² + z²): 1 m
  // to the right and 5 m ahead gives 2 / 26, about 0.077. With the point beside or behind, that
  // formula no longer helps, so the bicycle turns at full steer towards its side.
  p.steer = z <= 0.5f ? (x >= 0 ? 1.f : -1.f) : steer_for(2 * x / (x * x + z * z), speed, bike.turn_rate);
  p.nitro = 0;  // a bicycle has none
  return p;
}

void RiderBot::notice_put_back(const CarPose& pose) {
  if (!jumped(pose, world_.time().delta_time(), 3)) return;
  stuck_for_ = 0;
  events_.push_back({BotEvent::Kind::PutBack, "the rider was put back at a marker"});
}

void RiderBot::press_reset(const char* why) {
  stuck_for_ = 0;
  placed_ = false;
  // Without this the jump to the checkpoint would also be reported as a put-back by the level.
  last_position_.reset();
  game::CicleGameManager* m = game::CicleGameManager::instance.get();
  if (m) m->Reset();
  events_.push_back({BotEvent::Kind::Reset, std::string(m ? "reset to the checkpoint (" : "would reset (") + why + ")"});
}

void RiderBot::let_go() {
  if (platform::BicycleController* bike = bike_.get()) bike->release_all();
  pedals_ = {};
}

void RiderBot::hold(const Pedals& p) {
  pedals_ = p;
  platform::BicycleController* bike = bike_.get();
  if (!bike) return;
  bike->hold(DriveControl::Gas, p.gas);
  bike->hold(DriveControl::Brake, p.brake);
  bike->hold(DriveControl::Steer, p.steer);
}

}  // namespace app::bot
