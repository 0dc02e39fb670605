#pragma once
// The on-screen stick the walking hero is steered with. A finger pressed on the stick's
// area and dragged away from where it came down moves the handle; the handle's offset,
// divided by handle_range and clamped to the unit circle, is the stick's value: right
// and up are positive. Releasing the finger centres it. Keys and scripts can set the
// value directly.
#include "engine/ui/widget.h"

namespace platform {

class Joystick : public engine::Widget {
 public:
  float handle_range = 100;  // canvas pixels from the centre to full deflection
  float dead_zone = 0;       // values shorter than this read as 0

  float horizontal() const;
  float vertical() const;
  bool held() const { return held_; }

  // Pointer in canvas pixels (origin top-left, y down).
  void press(float x, float y);
  void drag(float x, float y);
  void release();
  // Sets the stick's value at once (keys, QA scripts, tests); clamped to the unit circle.
  void set_value(float horizontal, float vertical);

  void on_disable() override;

 private:
  float x_ = 0, y_ = 0;  // clamped value, y up
  float down_x_ = 0, down_y_ = 0;
  bool held_ = false;
};

}  // namespace platform
