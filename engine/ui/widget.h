#pragma once
// Base of the UI widgets: a layout rectangle the renderer and the pointer mapping use.
#include "engine/core/behaviour.h"

namespace engine {

// Screen placement in reference pixels of a 1920 x 1080 canvas, origin top-left.
struct LayoutRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

class Widget : public Behaviour {
 public:
  const LayoutRect& rect() const { return rect_; }
  void set_rect(LayoutRect r) { rect_ = r; }

 private:
  LayoutRect rect_;
};

}  // namespace engine
