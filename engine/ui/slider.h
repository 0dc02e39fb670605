#pragma once
#include <functional>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace engine {

class Slider : public Widget {
 public:
  float value() const { return value_; }
  // Clamps into [min, max]; a change fires the bindings and listeners.
  void set_value(float v);
  // Sets without firing anything (code that only shows a value).
  void set_value_without_notify(float v);
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  bool interactable = true;

  std::vector<Binding> on_value_changed;  // with pass_dynamic, the new value is the argument
  void add_listener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

 private:
  float clamp(float v) const;
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
