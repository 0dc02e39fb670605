#pragma once
#include <functional>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }

  // Scene data: bindings fired in order on a click.
  std::vector<Binding> on_click;
  // Listeners added by code at run time, fired after the bindings.
  void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }

  // A player's click: only an active, enabled and interactable button reacts.
  // Returns whether it reacted.
  bool click();

 private:
  bool interactable_ = true;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
