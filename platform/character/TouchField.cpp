#include "platform/character/TouchField.h"

#include <cmath>

namespace platform {

void TouchField::press(float x, float y) {
  pressed_ = true;
  last_x_ = x;
  last_y_ = y;
}

void TouchField::drag(float x, float y) {
  if (!pressed_) return;
  // Canvas y grows downwards; a drag up reads positive.
  add_drag(x - last_x_, last_y_ - y);
  last_x_ = x;
  last_y_ = y;
}

void TouchField::release() { pressed_ = false; }

void TouchField::add_drag(float dx, float dy) {
  if (std::isfinite(dx)) drag_x_ += dx;
  if (std::isfinite(dy)) drag_y_ += dy;
}

// Every reader has had this frame's drag in its update; the next frame starts at 0.
void TouchField::late_update() { drag_x_ = drag_y_ = 0; }

void TouchField::on_disable() {
  pressed_ = false;
  drag_x_ = drag_y_ = 0;
}

}  // namespace platform
