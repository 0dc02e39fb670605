/*
 * Turns the player's typing into stored text and then into handler calls. edit() stores the text
 * before it fires, while end_edit() fires with the text as it stands; both pass the same gate
 * first. They meet in fire(), which runs the scene bindings before the code listeners and logs a
 * listener that throws, so the next one still runs.
 */
#include "engine/ui/input_field.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/console.h"

namespace engine {

bool InputField::accepts_input() const { return !destroyed() && is_active_and_enabled() && interactable; }

bool InputField::edit(std::string typed) {
  if (!accepts_input()) return false;
  set_text(std::move(typed));
  fire(on_value_changed, change_listeners_, "change");
  return true;
}

bool InputField::end_edit() {
  if (!accepts_input()) return false;
  fire(on_end_edit, end_listeners_, "end-edit");
  return true;
}

void InputField::fire(const std::vector<Binding>& bindings,
                      const std::vector<std::function<void(const std::string&)>>& listeners, const char* what) {
  // A handler may destroy the field or change its bindings: work on copies, keep it alive.
  auto keep = shared_from_this();
  const std::string who = "InputField '" + game_object().path() + "': ";
  const auto bound = bindings;
  const auto heard = listeners;
  // Copied once, so every handler is offered the same text even if an earlier one calls
  // set_text().
  const std::string typed = text();
  for (const Binding& b : bound)
    if (std::string err = fire_binding(b, Value(typed)); !err.empty()) console().error(who + err);
  for (const auto& fn : heard) {
    try {
      fn(typed);
    } catch (const std::exception& e) {
      console().error(who + what + " listener failed: " + e.what());
    } catch (...) {
      console().error(who + what + " listener failed");
    }
  }
}

}  // namespace engine
