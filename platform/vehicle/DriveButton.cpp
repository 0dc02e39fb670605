#include "platform/vehicle/DriveButton.h"

#include <string>

#include "engine/core/game_object.h"

namespace platform {
namespace {

// A bound operation may destroy or rebind this button: the caller keeps it alive and
// hands us a copy of the bindings.
void fire_all(const DriveButton& button, const std::vector<engine::Binding>& bindings) {
  engine::fire_bindings(bindings, "DriveButton '" + button.game_object().path() + "': ");
}

}  // namespace

bool DriveButton::press() {
  if (pressed || destroyed() || !is_active_and_enabled() || !interactable) return false;
  auto keep = shared_from_this();
  pressed = true;
  const auto bindings = on_press;
  fire_all(*this, bindings);
  return true;
}

bool DriveButton::release() {
  if (!pressed) return false;
  auto keep = shared_from_this();
  pressed = false;
  const auto bindings = on_release;
  if (!destroyed()) fire_all(*this, bindings);
  return true;
}

}  // namespace platform
