/*
 * Turns button calls into nitro and braking. The Spd methods only set or clear flags; update
 * measures time in the air, and fixed_update reads both and drives the vehicle controller and the
 * rigid body. Two short routines set gasin and breakin later, so a step sees the result of an
 * earlier one. Without a car or its controller the physics work is skipped.
 */
#include "game/car_levels/aircontrol.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "game/car_levels/car_run_util.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kBoost = 25;           // nitro acceleration
constexpr float kBoostTopSpeed = 120;  // no push above this
constexpr float kTip = 0.0025f;        // quaternion nudge per step while flying on nitro
constexpr float kAirTimeForTip = 0.5f;
constexpr float kClutchSpeed = 10;  // the assisted brake lets the clutch out below this
constexpr float kCutGasSpeed = 60;  // a full brake above this cuts the gas

// Gives 0 to 4. A missing wheel counts as off the ground, so a car lacking one never reaches 4.
int wheels_down(const platform::VehicleController& cc) {
  int n = 0;
  for (auto* w : {cc.FrontLeftWheelCollider.get(), cc.FrontRightWheelCollider.get(), cc.RearLeftWheelCollider.get(),
                  cc.RearRightWheelCollider.get()})
    if (w && w->grounded) ++n;
  return n;
}

}  // namespace

platform::VehicleController* aircontrol::controller() const {
  engine::GameObject* car = Car.get();
  return car ? car->get_component<platform::VehicleController>() : nullptr;
}

engine::Rigidbody* aircontrol::body() const { return car_run::body_of(Car.get()); }

void aircontrol::start() {
  ins = engine::Ref<aircontrol>(this);
  // The loop does not stop at a match, so the last tagged child wins; with none, carnitro keeps
  // the value it had.
  if (engine::GameObject* car = Car.get())
    for (auto& child : car->children())
      if (child->compare_tag("nitroparticle")) carnitro = child->ref();
}

void aircontrol::update() {
  if (platform::VehicleController* cc = controller()) {
    tiresOnGround = 4 - wheels_down(*cc);
    // With one to three wheels down airtime neither grows nor resets; only a full landing clears
    // it.
    if (tiresOnGround == 4) airtime += world().time().delta_time();
    else if (tiresOnGround == 0) airtime = 0;
  }
  // A canvas the scene does not have is never hidden.
  if (engine::GameObject* canvas = rcccanvas.get(); canvas && !canvas->active_in_hierarchy()) {
    // Runs on every update while the canvas is hidden, itself or through a parent, so a boost
    // started meanwhile ends at the next update.
    boost = false;
    car_run::show(carrrr, false);
  }
}

void aircontrol::fixed_update() {
  platform::VehicleController* cc = controller();
  if (!cc) return;
  engine::Rigidbody* rb = body();
  const float dt = world().time().delta_time();
  if (boost) boost_step(*cc, rb, dt);
  if (brake) brake_step(*cc, rb, dt);
  // Comes after boost_step, which must read gasin first: at a standstill the flag set by
  // gas_next_frame would otherwise be cleared before it was used.
  if (cc->speed < 1) gasin = false;
  // Worked out after the push, so it applies from the next step: at speed 120 the push is still
  // 25, at 121 it becomes 0.
  boostamount = cc->speed > kBoostTopSpeed ? 0 : kBoost;
  if (cc->brakeInput == 1 && cc->speed > kCutGasSpeed) cc->cutGas = true;
  if (cc->direction == 1) breakin = false;
}

void aircontrol::boost_step(platform::VehicleController& cc, engine::Rigidbody* rb, float) {
  const int down = wheels_down(cc);
  if (down == 0 && airtime > kAirTimeForTip) {
    // Spin is cleared once per flight; airactive is armed again by Spdup or by a boosted step with
    // all four wheels down.
    if (airactive) {
      if (rb) rb->set_angular_velocity({});
      airactive = false;
    }
    tip_forward();
  }
  if (rb) rb->add_force(cc.com_forward() * boostamount, engine::ForceMode::Acceleration);
  if (cc.speed < 1) start_routine(gas_next_frame());
  if (gasin) {
    cc.gasInput = 1;
    cc.clutchInput = 0;
  }
  if (down == 4) airactive = true;
}

void aircontrol::tip_forward() {
  engine::GameObject* car = Car.get();
  if (!car) return;
  engine::Quat q = car->transform().rotation();
  // q and -q are the same rotation, so the sign of w decides which way x must move to tip the same
  // way. From an upright (0, 0, 0, 1), one step gives x = 0.0025, about 0.29 degrees; normalizing
  // restores unit length.
  if (q.w > 0) q.x += kTip;
  else if (q.w < 0) q.x -= kTip;
  car->transform().set_rotation(q.normalized());
}

void aircontrol::brake_step(platform::VehicleController& cc, engine::Rigidbody* rb, float dt) {
  if (cc.direction == 1 && rb) {
    // Blend the velocity toward a crawl straight ahead.
    engine::Vec3 v = rb->velocity();
    engine::Vec3 f = (rb->rotation() * engine::Vec3::forward()).normalized();
    // The target f has length 1. With dt 0.02 and damping 5, k is 0.1, so a forward velocity of 20
    // drops to 18.1 in one step. The clamp stops a long step from overshooting.
    float k = std::clamp(dt * DampingVelocity, 0.f, 1.f);
    rb->set_velocity(v + (f - v) * k);
  }
  if (cc.speed < kClutchSpeed) cc.clutchInput = 1;
  // One second later breakin is set, and the next braking step sets the clutch input back to 0;
  // fixed_update clears breakin once direction is 1.
  if (cc.clutchInput == 1) start_routine(release_clutch_later());
  if (breakin) cc.clutchInput = 0;
}

engine::Routine aircontrol::gas_next_frame() {
  co_await engine::next_frame();
  gasin = true;
}

engine::Routine aircontrol::release_clutch_later() {
  co_await engine::wait_seconds(1);
  breakin = true;
}

void aircontrol::Spdup() {
  if (auto* s = nossound ? nossound->get_component<engine::AudioSource>() : nullptr) s->play();
  airactive = true;
  car_run::show(carnitro, true);
  boost = true;
}

void aircontrol::Spdup1() {
  if (auto* s = nossound ? nossound->get_component<engine::AudioSource>() : nullptr) s->stop();
  airactive = false;
  boost = false;
  car_run::show(carnitro, false);
}

// The nitro runs on for half a second before Spdup1 ends it. The method is given as text, so a
// rename must change it here too.
void aircontrol::Spdup2() { invoke("Spdup1", 0.5f); }
void aircontrol::Spddown() { brake = true; }
void aircontrol::Spddown1() { brake = false; }

void aircontrol::reflect(engine::TypeBuilder<aircontrol>& t) {
  t.instance("ins", &aircontrol::ins)
      .field("Car", &aircontrol::Car)
      .field("carnitro", &aircontrol::carnitro)
      .field("nossound", &aircontrol::nossound)
      .field("rcccanvas", &aircontrol::rcccanvas)
      .field("carrrr", &aircontrol::carrrr)
      .field("boost", &aircontrol::boost)
      .field("brake", &aircontrol::brake)
      .field("boostamount", &aircontrol::boostamount)
      .field("DampingVelocity", &aircontrol::DampingVelocity)
      .field("tiresOnGround", &aircontrol::tiresOnGround)
      .field("airtime", &aircontrol::airtime)
      .field("airactive", &aircontrol::airactive)
      .field("gasin", &aircontrol::gasin)
      .field("breakin", &aircontrol::breakin)
      .op("Spdup", &aircontrol::Spdup)
      .op("Spdup1", &aircontrol::Spdup1)
      .op("Spdup2", &aircontrol::Spdup2)
      .op("Spddown", &aircontrol::Spddown)
      .op("Spddown1", &aircontrol::Spddown1);
}

}  // namespace game
