#pragma once
// A one-line text entry. It is a Text, so it is drawn and read like any label; what
// the player types arrives through edit() (a change) and end_edit() (enter or focus
// lost). Code that only shows a value calls set_text(), which fires nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Text {
 public:
  bool interactable = true;

  // Scene data: fired in order; with pass_dynamic the argument is the field's text.
  std::vector<Binding> on_value_changed;
  std::vector<Binding> on_end_edit;
  void add_change_listener(std::function<void(const std::string&)> fn) { change_listeners_.push_back(std::move(fn)); }
  void add_end_edit_listener(std::function<void(const std::string&)> fn) { end_listeners_.push_back(std::move(fn)); }

  // The player's typing replaced the text. Only an active, enabled and interactable
  // field takes it; returns whether it did.
  bool edit(std::string typed);
  // The player finished editing; returns whether the field reacted.
  bool end_edit();

 private:
  bool accepts_input() const;
  void fire(const std::vector<Binding>& bindings, const std::vector<std::function<void(const std::string&)>>& listeners,
            const char* what);

  std::vector<std::function<void(const std::string&)>> change_listeners_;
  std::vector<std::function<void(const std::string&)>> end_listeners_;
};

// Registers "InputField" (a "Text") for reflection: its text, interactable flag and
// the edit operations QA scripts use. Safe to call more than once.
void register_input_field_type();

}  // namespace engine
