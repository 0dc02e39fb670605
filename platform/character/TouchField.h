#pragma once
// The drag area on the right half of the screen the player turns the hero's camera
// with. It reports how far the finger moved during the current frame (canvas pixels,
// x right, y up); the reading starts again at 0 after every frame's updates.
#include "engine/ui/widget.h"

namespace platform {

class TouchField : public engine::Widget {
 public:
  // The drag of this frame.
  float drag_x() const { return drag_x_; }
  float drag_y() const { return drag_y_; }
  bool pressed() const { return pressed_; }

  // Pointer in canvas pixels (origin top-left, y down).
  void press(float x, float y);
  void drag(float x, float y);
  void release();
  // Adds a drag for this frame directly (keys, QA scripts, tests).
  void add_drag(float dx, float dy);

  void late_update() override;
  void on_disable() override;

 private:
  float drag_x_ = 0, drag_y_ = 0;
  float last_x_ = 0, last_y_ = 0;
  bool pressed_ = false;
};

}  // namespace platform
