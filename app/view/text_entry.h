#pragma once
// Typing into the game's text fields from a keyboard: a click focuses the field under
// the pointer, typed text and Backspace edit it, Enter ends the edit. The game's
// stand-in name ("No Name") is a placeholder: the first key typed replaces it instead
// of adding to it. A name holds at most kMaxCharacters characters; typing past that is
// refused, and the field says so.
#include <string>

#include "app/view/pointer.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace engine {
class World;
}

namespace app::view {

inline constexpr int kMaxCharacters = 20;

// The text a field shows when it holds only the game's stand-in name.
bool is_placeholder(const std::string& text);
// Characters (not bytes) of a UTF-8 text.
int character_count(const std::string& text);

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
  // The last key was refused: the name is full.
  bool refused() const { return refused_; }

 private:
  engine::Ref<engine::InputField> focused_;
  bool refused_ = false;
};

// `text` without its last UTF-8 character.
std::string drop_last_character(const std::string& text);

}  // namespace app::view
