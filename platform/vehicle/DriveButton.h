#pragma once
// A hold button of the driving canvas (gas, brake, nitro, ...): it is pressed while a
// finger is on it, and fires on_press when pressed and on_release when let go. The
// vehicle controller reads `pressed`; the game reads it as the nitro button's state.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace platform {

class DriveButton : public engine::Widget {
 public:
  bool pressed = false;
  std::vector<engine::Binding> on_press;
  std::vector<engine::Binding> on_release;

  // A finger goes down / comes up. press() does nothing while the button is pressed,
  // inactive, disabled or not interactable; release() only ends a press.
  bool press();
  bool release();

  bool interactable = true;
};

// Whether the button a reference holds is pressed (false for an empty reference).
inline bool is_pressed(const engine::Ref<DriveButton>& b) {
  const DriveButton* d = b.get();
  return d && d->pressed;
}

// A button follows a held value: pressed while the value is above 0.
inline void press_while_held(const engine::Ref<DriveButton>& b, float value) {
  DriveButton* d = b.get();
  if (!d) return;
  if (value > 0)
    d->press();
  else
    d->release();
}

}  // namespace platform
