#pragma once
// A hold button of the driving canvas (gas, brake, nitro, ...): it is pressed while a
// finger is on it, and fires on_press when pressed and on_release when let go. The
// vehicle controller reads `pressed`; the game reads it as the nitro button's state.
#include <vector>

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

}  // namespace platform
