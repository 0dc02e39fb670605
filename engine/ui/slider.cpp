/*
 * Keeps a slider's value within its bounds and announces changes. Both setters go through clamp(),
 * and set_value() stores the result before the first handler runs, so a handler that reads value()
 * sees the new number.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/console.h"

namespace engine {

float Slider::clamp(float v) const {
  // Content may set the bounds in either order; never hand std::clamp a reversed range.
  float lo = std::min(min_value, max_value);
  float hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

void Slider::set_value_without_notify(float v) { value_ = clamp(v); }

void Slider::set_value(float v) {
  float next = clamp(v);
  // Compared after clamping: on a 0 to 1 slider already at 1, setting 5 fires nothing. It also
  // ends the recursion when a handler sets the same value again.
  if (next == value_) return;
  value_ = next;
  auto keep = shared_from_this();
  const std::string who = "Slider '" + game_object().path() + "': ";
  const auto bindings = on_value_changed;
  const auto listeners = listeners_;
  for (const Binding& b : bindings)
    if (std::string err = fire_binding(b, Value(next)); !err.empty()) console().error(who + err);
  for (const auto& fn : listeners) {
    try {
      fn(next);
    } catch (const std::exception& e) {
      console().error(who + "value listener failed: " + e.what());
    } catch (...) {
      console().error(who + "value listener failed");
    }
  }
}

}  // namespace engine
