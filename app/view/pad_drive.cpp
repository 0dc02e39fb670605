#include "app/view/pad_drive.h"

namespace app::view {

PadHold pad_hold(const PadAxes& a) {
  PadHold h;
  h.gas = a.right_trigger > kTriggerDeadZone;
  h.brake = a.left_trigger > kTriggerDeadZone;
  h.left = a.dpad_left || a.stick_x < -kStickDeadZone;
  h.right = a.dpad_right || a.stick_x > kStickDeadZone;
  // Both ways at once (a worn stick and the arrows) steer nowhere.
  if (h.left && h.right) h.left = h.right = false;
  return h;
}

}  // namespace app::view
