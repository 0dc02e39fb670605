#include "engine/ui/button.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/console.h"

namespace engine {

bool Button::click() {
  if (destroyed() || !is_active_and_enabled() || !interactable_) return false;
  // A click handler may destroy this button or rebind it; work on copies and keep it alive.
  auto keep = shared_from_this();
  const std::string who = "Button '" + game_object().path() + "': ";
  const auto bindings = on_click;
  const auto listeners = listeners_;
  fire_bindings(bindings, who);
  for (const auto& fn : listeners) {
    try {
      fn();
    } catch (const std::exception& e) {
      console().error(who + "click listener failed: " + e.what());
    } catch (...) {
      console().error(who + "click listener failed");
    }
  }
  return true;
}

}  // namespace engine
