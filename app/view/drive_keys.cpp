#include "app/view/drive_keys.h"

#include "app/bot/driver_bot.h"
#include "platform/vehicle/VehicleController.h"

namespace app::view {
namespace {

float on(bool down) { return down ? 1.f : 0.f; }

}  // namespace

void DriveKeys::set(engine::World& world, DriveKey key, bool down) {
  bool& held = down_[static_cast<std::size_t>(key)];
  if (held == down) return;
  held = down;
  apply(world, key);
}

void DriveKeys::release_all(engine::World& world) {
  for (std::size_t i = 0; i < down_.size(); ++i) set(world, static_cast<DriveKey>(i), false);
}

void DriveKeys::apply(engine::World& world, DriveKey changed) {
  platform::VehicleController* car = app::bot::active_car(world);
  if (!car) return;
  auto is_down = [&](DriveKey k) { return down_[static_cast<std::size_t>(k)]; };
  switch (changed) {
    case DriveKey::Gas: car->hold(platform::DriveControl::Gas, on(is_down(DriveKey::Gas))); break;
    case DriveKey::Brake: car->hold(platform::DriveControl::Brake, on(is_down(DriveKey::Brake))); break;
    case DriveKey::Handbrake:
      car->hold(platform::DriveControl::Handbrake, on(is_down(DriveKey::Handbrake)));
      break;
    case DriveKey::Nitro: car->hold(platform::DriveControl::Nitro, on(is_down(DriveKey::Nitro))); break;
    case DriveKey::Left:
    case DriveKey::Right:
      car->hold(platform::DriveControl::Steer, on(is_down(DriveKey::Right)) - on(is_down(DriveKey::Left)));
      break;
  }
}

}  // namespace app::view
