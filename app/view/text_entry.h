#pragma once
// Typing into the game's text fields from a keyboard: a click focuses the field under
// the pointer, typed text and Backspace edit it, Enter ends the edit.
#include <string>

#include "app/view/pointer.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace engine {
class World;
}

namespace app::view {

class TextEntry {
 public:
  // Focuses the topmost active text field under the point, or none.
  void focus_at(const engine::World& world, CanvasPoint p);
  // Appends what the keyboard typed (UTF-8).
  void type(const std::string& utf8);
  // Removes the last whole character, never half of one.
  void backspace();
  // Ends the edit and lets go of the field.
  void enter();
  engine::InputField* focused() const { return focused_.get(); }

 private:
  engine::Ref<engine::InputField> focused_;
};

// `text` without its last UTF-8 character.
std::string drop_last_character(const std::string& text);

}  // namespace app::view
