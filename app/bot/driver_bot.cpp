#include "app/bot/driver_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace app::bot {
namespace {

using platform::DriveControl;

engine::Vec3 midpoint(const platform::VehicleWheel* a, const platform::VehicleWheel* b) {
  return (a->game_object().transform().position() + b->game_object().transform().position()) * 0.5f;
}

}  // namespace

const char* level_key(int mode) {
  switch (mode) {
    case 0: return "level_number1";
    case 1: return "level_number";
    case 2: return "level_number2";
    default: return nullptr;
  }
}

std::vector<RoutePoint> stored_level_route(engine::World& w) {
  const int mode = w.prefs().get_int("modeset");
  const char* key = level_key(mode);
  if (!key) return {};
  const content::levels::LevelInfo* level = content::levels::find_level(mode, w.prefs().get_int(key));
  return level ? level->route : std::vector<RoutePoint>{};
}

platform::VehicleController* active_car(engine::World& w) {
  if (const game::GamePlayUI* ui = game::GamePlayUI::inst.get())
    if (platform::VehicleController* car = ui->CarControl.get(); car && car->game_object().active_in_hierarchy())
      return car;
  return w.find_object_of_type<platform::VehicleController>();
}

void DriverBot::use_route(std::vector<RoutePoint> route) {
  own_route_ = std::move(route);
  car_.reset();  // taken again, with this line, at the next step
}

void DriverBot::let_go() {
  if (platform::VehicleController* car = car_.get()) car->release_all();
  pedals_ = {};
}

void DriverBot::take_car(platform::VehicleController& car) {
  car_ = engine::Ref<platform::VehicleController>(&car);
  begin(own_route_ ? *own_route_ : stored_level_route(world_));
  stuck_for_ = backing_for_ = upside_down_for_ = 0;
  tries_ = 0;
}

CarPose DriverBot::pose_of(const platform::VehicleController& car) const {
  const engine::Transform& t = car.game_object().transform();
  return {t.position(), t.forward(), t.right(), car.speed, car.direction};
}

Steering DriverBot::steering_of(const platform::VehicleController& car) const {
  Steering s;
  s.full_lock_deg = car.steerAngle;
  s.high_speed_lock_deg = car.highspeedsteerAngle;
  s.top_speed_kmh = car.maxspeed;
  const platform::VehicleWheel *fl = car.FrontLeftWheelCollider.get(), *fr = car.FrontRightWheelCollider.get(),
                               *rl = car.RearLeftWheelCollider.get(), *rr = car.RearRightWheelCollider.get();
  if (fl && fr && rl && rr) {
    float wheelbase = std::fabs(engine::dot(midpoint(fl, fr) - midpoint(rl, rr), car.game_object().transform().forward()));
    if (wheelbase > 0.5f) s.wheelbase = wheelbase;
  }
  return s;
}

// Held by the level (the intro, a put-back): no pedal moves it, so none is pressed.
bool DriverBot::held_still(const platform::VehicleController& car) const {
  const auto* body = car.game_object().get_component<engine::Rigidbody>();
  return body && body->is_kinematic();
}

void DriverBot::step() {
  platform::VehicleController* car = active_car(world_);
  if (car && car != car_.get()) take_car(*car);
  if (!car_) return;  // no car yet, or it went with its scene
  // The watch goes on after the finish (the car rolls on over the line) and while a
  // cut scene has hidden the car.
  watch_.observe(world_, &car_->game_object(), events_);
  if (!finished_ && watch_.finished()) {
    finished_ = true;
    let_go();
  }
  if (finished_ || !car || !follower_.has_route()) return;

  const CarPose pose = pose_of(*car);
  notice_put_back(pose);
  if (held_still(*car)) {
    // Where it is let go may be anywhere (a marker): find the line again then.
    placed_ = false;
    hold({});
    return;
  }
  follow(pose);
  Pedals p = follower_.pedals(pose, steering_of(*car));
  recover(pose, p);
  hold(p);
}

// The level put the car back at a marker (a crash): it jumped further in one frame
// than it can drive.
void DriverBot::notice_put_back(const CarPose& pose) {
  if (!jumped(pose, world_.time().delta_time(), 4)) return;
  stuck_for_ = backing_for_ = 0;
  events_.push_back({BotEvent::Kind::PutBack, "the car was put back at a marker"});
}

void DriverBot::recover(const CarPose& pose, Pedals& p) {
  const float dt = world_.time().delta_time();
  const engine::Vec3 up = car_->game_object().transform().up();
  upside_down_for_ = up.y < 0.3f ? upside_down_for_ + dt : 0;
  if (upside_down_for_ > kUpsideDownSeconds) return press_reset("upside down");
  if (fallen(pose, kFallMetres)) return press_reset("off the track");

  if (backing_for_ > 0) {
    // Back off with the wheels turned the other way, as a player unsticks a car.
    backing_for_ -= dt;
    p = {0, 1, -p.steer, 0};
    return;
  }
  if (p.gas > 0.2f && pose.speed_kmh < 3)
    stuck_for_ += dt;
  else if (pose.speed_kmh > 8)
    stuck_for_ = 0;
  if (stuck_for_ < kStuckSeconds) return;
  stuck_for_ = 0;
  if (tries_target_ != follower_.target()) {
    tries_target_ = follower_.target();
    tries_ = 0;
  }
  if (++tries_ >= kTriesBeforeReset) {
    tries_ = 0;
    return press_reset("stuck");
  }
  backing_for_ = kBackOffSeconds;
}

// The level's reset control, as a player presses it: back to the checkpoint marker.
void DriverBot::press_reset(const char* why) {
  stuck_for_ = backing_for_ = upside_down_for_ = 0;
  placed_ = false;
  last_position_.reset();  // the jump that follows is ours, not the level's
  game::GamePlayUI* ui = game::GamePlayUI::inst.get();
  if (ui) ui->Reset();
  events_.push_back({BotEvent::Kind::Reset, std::string(ui ? "reset to the checkpoint (" : "would reset (") + why + ")"});
}

void DriverBot::hold(const Pedals& p) {
  pedals_ = p;
  platform::VehicleController* car = car_.get();
  if (!car) return;
  car->hold(DriveControl::Gas, p.gas);
  car->hold(DriveControl::Brake, p.brake);
  car->hold(DriveControl::Steer, p.steer);
  car->hold(DriveControl::Nitro, p.nitro);
  car->hold(DriveControl::Handbrake, 0);
}

}  // namespace app::bot
