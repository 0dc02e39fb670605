#pragma once
// The phone's touch screen as the game sees it: the primary pointer (the first finger),
// held or not, at a point in screen pixels of the 1920 x 1080 reference screen (origin
// top-left, y down). The window feeds it from the mouse, QA scripts and the puzzle bot
// from their commands. One per World, made on first use.
#include "engine/core/world.h"

namespace platform {

struct ScreenPoint {
  float x = 0, y = 0;
};

class TouchScreen {
 public:
  static constexpr float kWidth = 1920;
  static constexpr float kHeight = 1080;

  static TouchScreen& of(engine::World& w);

  void press(ScreenPoint p) {
    held_ = true;
    position_ = p;
  }
  void move(ScreenPoint p) { position_ = p; }
  void release() { held_ = false; }

  bool held() const { return held_; }
  ScreenPoint position() const { return position_; }

 private:
  bool held_ = false;
  ScreenPoint position_;
};

}  // namespace platform
