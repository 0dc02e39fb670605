#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/physics/bullet_access.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/vehicle_drive.h"

namespace platform {

using engine::Vec3;

namespace {

constexpr std::size_t slot(DriveControl c) { return static_cast<std::size_t>(c); }

}  // namespace

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() {
  // on_destroy normally took the drive out already; this covers a controller freed
  // while its body still lives.
  if (drive_) drive_->leave();
}

// ---- the player's hold ---------------------------------------------------------

void VehicleController::hold(DriveControl control, float value) {
  if (std::isnan(value)) value = 0;
  value = control == DriveControl::Steer ? std::clamp(value, -1.f, 1.f) : std::clamp(value, 0.f, 1.f);
  hold_[slot(control)] = value;
  switch (control) {
    case DriveControl::Gas: press_while_held(gasButton, value); break;
    case DriveControl::Brake: press_while_held(brakeButton, value); break;
    case DriveControl::Handbrake: press_while_held(handbrakeButton, value); break;
    case DriveControl::Nitro: press_while_held(NOSButton, value); break;
    case DriveControl::Steer: break;  // the steering buttons have no bindings of their own
  }
}

float VehicleController::held(DriveControl control) const {
  std::size_t i = slot(control);
  return i < hold_.size() ? hold_[i] : 0.f;
}

void VehicleController::release_all() {
  for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Steer, DriveControl::Handbrake,
                         DriveControl::Nitro})
    hold(c, 0);
}

void VehicleController::copy_hold() {
  auto button = [](const engine::Ref<DriveButton>& b) { return is_pressed(b) ? 1.f : 0.f; };
  gasInput = std::max(held(DriveControl::Gas), button(gasButton));
  // The clutch is automatic: it engages again every frame unless game code takes it
  // out in its own physics step (the assisted brake does, while it is held).
  clutchInput = 0;
  brakeInput = std::max(held(DriveControl::Brake), button(brakeButton));
  handbrakeInput = std::max(held(DriveControl::Handbrake), button(handbrakeButton));
  const float steer = held(DriveControl::Steer);
  steerInput = steer != 0 ? steer : button(rightButton) - button(leftButton);
}

bool VehicleController::nitro_pressed() const {
  // With a nitro button its pressed state is the truth (the game sets it too); without
  // one the hold stands in for it.
  if (NOSButton) return NOSButton->pressed;
  return held(DriveControl::Nitro) > 0;
}

// ---- read-outs -------------------------------------------------------------------

bool VehicleController::wheel_grounded(int i) const {
  if (!drive_ || i < 0 || static_cast<std::size_t>(i) >= vehicle_detail::kWheels) return false;
  return drive_->wheels[static_cast<std::size_t>(i)].grounded;
}

int VehicleController::wheels_grounded() const {
  int n = 0;
  for (int i = 0; i < static_cast<int>(vehicle_detail::kWheels); ++i) n += wheel_grounded(i) ? 1 : 0;
  return n;
}

Vec3 VehicleController::com_forward() const {
  if (engine::GameObject* c = COM.get()) return c->transform().forward();
  return transform().forward();
}

float VehicleController::forward_speed_kmh() const {
  auto* body = get_component<engine::Rigidbody>();
  if (!body) return 0;
  return engine::dot(body->velocity(), transform().forward()) * 3.6f;
}

// ---- life ------------------------------------------------------------------------

void VehicleController::awake() { follow_com(); }

void VehicleController::on_enable() {
  if (!drive_ || wheels_changed()) build_drive();
  if (drive_) drive_->join();
}

void VehicleController::on_disable() {
  if (!drive_) return;
  drive_->leave();
  // A car taken out of play touches nothing; it finds the ground again when it returns.
  drive_->clear_contacts();
}

void VehicleController::on_destroy() { drop_drive(); }

void VehicleController::update() {
  if (canControl) copy_hold();
  follow_com();
  if (!drive_ || wheels_changed()) {
    build_drive();
    if (drive_) drive_->join();
  }
  if (!drive_) return;
  // A body taken out of the simulation under us touches nothing either.
  if (auto* body = get_component<engine::Rigidbody>(); !body || !body->is_active_and_enabled()) drive_->clear_contacts();
  drive_->pose_wheels();
}

void VehicleController::follow_com() {
  // The COM point is where the designer wants the car's weight; the body takes it in
  // its own axes.
  engine::GameObject* c = COM.get();
  auto* body = get_component<engine::Rigidbody>();
  if (!c || !body || c == &game_object()) return;
  const engine::Transform& t = transform();
  const Vec3 local = t.rotation().inverse() * (c->transform().position() - t.position());  // unscaled, as the body wants
  if (!engine::near(local, body->center_of_mass(), 1e-4f)) body->set_center_of_mass(local);
}

bool VehicleController::wheels_changed() const {
  if (!drive_) return false;
  // A body removed or replaced under us is a new car.
  if (!drive_->drives(get_component<engine::Rigidbody>())) return true;
  const VehicleWheel* now[vehicle_detail::kWheels] = {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                                                      RearLeftWheelCollider.get(), RearRightWheelCollider.get()};
  for (std::size_t i = 0; i < vehicle_detail::kWheels; ++i)
    if (drive_->wheels[i].wheel.get() != now[i]) return true;
  return false;
}

void VehicleController::drop_drive() {
  if (!drive_) return;
  drive_->leave();
  // A drive made again reads the wheels' places, so they go back to where they were put.
  drive_->unpose_wheels();
  drive_.reset();
}

void VehicleController::build_drive() {
  drop_drive();
  auto* body = get_component<engine::Rigidbody>();
  if (!body) {
    if (!no_body_reported_)
      engine::console().error("VehicleController '" + game_object().path() + "': no Rigidbody on the car, it cannot drive");
    no_body_reported_ = true;
    return;
  }
  drive_ = std::make_unique<vehicle_detail::Drive>(*this, *body);
}

}  // namespace platform
