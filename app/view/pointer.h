#pragma once
// The player's mouse on the UI: window pixels to the reference canvas, what a press
// reaches, clicks on release and slider drags.
//
// A press goes to the topmost widget under it that takes the pointer: a button, a
// slider the player can move, or a visible picture (a panel over a menu keeps the
// menu's buttons from being clicked through it). Labels and display-only bars let
// the pointer through. The widget hands the press to the button or slider it belongs
// to: its own object's, else its nearest parent's.
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/character/TouchField.h"
#include "platform/vehicle/DriveButton.h"

namespace app::view {

// The part of a window the canvas fills: as large as fits at 1920 : 1080, centred,
// with bars on the other sides.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};
Viewport letterbox(int window_width, int window_height);

struct CanvasPoint {
  float x = 0, y = 0;
};
// Window pixels (origin top-left) to canvas pixels. Points on the bars map outside the
// canvas; an empty window maps everything outside it.
CanvasPoint window_to_canvas(int window_width, int window_height, float px, float py);
bool on_canvas(CanvasPoint p);

struct PointerTarget {
  engine::Button* button = nullptr;  // interactable, active and enabled
  engine::Slider* slider = nullptr;  // interactable, active and enabled
  platform::DriveButton* hold = nullptr;  // a driving button: pressed while the mouse is down
  platform::TouchField* field = nullptr;  // a drag area under everything else: follows the drag
};
PointerTarget target_at(const engine::World& world, CanvasPoint p);

// A click at once (press and release at the same point); whether a button reacted.
bool click_at(const engine::World& world, CanvasPoint p);

// The value a slider takes for the pointer at canvas x: left edge min, right edge max,
// clamped in between.
float slider_value_at(const engine::Slider& s, float canvas_x);

// One mouse button held down over time. A button clicks when the press is released
// over the same button; a slider follows the pointer from the press to the release; a
// driving button is held from the press to the release; a drag area follows the
// pointer from the press to the release.
class PointerInput {
 public:
  void press(const engine::World& world, CanvasPoint p);
  void move(CanvasPoint p);
  void release(const engine::World& world, CanvasPoint p);

  // For the pressed look; nullptr when nothing is held or the target has gone.
  const engine::Button* pressed_button() const { return pressed_.get(); }
  const engine::Slider* dragged_slider() const { return dragging_.get(); }

 private:
  void drag_to(CanvasPoint p);
  engine::Ref<engine::Button> pressed_;
  engine::Ref<engine::Slider> dragging_;
  engine::Ref<platform::DriveButton> holding_;
  engine::Ref<platform::TouchField> touching_;
};

}  // namespace app::view
