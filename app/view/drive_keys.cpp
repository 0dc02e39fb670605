/*
 * Turns key presses into holds on whichever vehicle is active. A change is recorded in down_, then
 * apply picks the car, or failing that the bicycle, and apply_to works out the control's value
 * from down_. With no active vehicle the state is still recorded but nothing is sent, and a
 * vehicle that becomes active later hears of a key only at its next change.
 */
#include "app/view/drive_keys.h"

#include "app/bot/driver_bot.h"
#include "app/bot/rider_bot.h"
#include "platform/bicycle/BicycleController.h"
#include "platform/vehicle/VehicleController.h"

namespace app::view {
namespace {

float on(bool down) { return down ? 1.f : 0.f; }

}  // namespace

void DriveKeys::set(engine::World& world, DriveKey key, bool down) {
  bool& held = down_[static_cast<std::size_t>(key)];
  if (held == down) return;
  // Stored before apply, because apply_to reads the new state back from down_.
  held = down;
  apply(world, key);
}

void DriveKeys::release_all(engine::World& world) {
  // Going through set means only keys still down send a release.
  for (std::size_t i = 0; i < down_.size(); ++i) set(world, static_cast<DriveKey>(i), false);
}

// The keys drive the active car, or in a bicycle level ride the active bicycle: Up
// pedals, Down brakes, Left and Right steer (handbrake and nitro mean nothing there).
void DriveKeys::apply(engine::World& world, DriveKey changed) {
  if (platform::VehicleController* car = app::bot::active_car(world)) return apply_to(*car, changed);
  if (platform::BicycleController* bike = app::bot::active_bicycle(world)) apply_to(*bike, changed);
}

template <class Ridden>
void DriveKeys::apply_to(Ridden& v, DriveKey changed) {
  auto is_down = [&](DriveKey k) { return down_[static_cast<std::size_t>(k)]; };
  switch (changed) {
    case DriveKey::Gas: v.hold(platform::DriveControl::Gas, on(is_down(DriveKey::Gas))); break;
    case DriveKey::Brake: v.hold(platform::DriveControl::Brake, on(is_down(DriveKey::Brake))); break;
    case DriveKey::Handbrake: v.hold(platform::DriveControl::Handbrake, on(is_down(DriveKey::Handbrake))); break;
    case DriveKey::Nitro: v.hold(platform::DriveControl::Nitro, on(is_down(DriveKey::Nitro))); break;
    case DriveKey::Left:
    case DriveKey::Right:
      // Both keys share one axis, so each change reads both: Right alone gives 1, Left alone -1,
      // both together 0. Letting go of Left while Right is down moves it from 0 to 1.
      v.hold(platform::DriveControl::Steer, on(is_down(DriveKey::Right)) - on(is_down(DriveKey::Left)));
      break;
  }
}

}  // namespace app::view
