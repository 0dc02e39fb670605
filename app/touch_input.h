#pragma once
// The player's finger on the touch screen, for QA scripts and the puzzle bot: press,
// drag and lift, a swipe over a few frames, and where an object shows on the screen.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/world.h"
#include "platform/touch/TouchScreen.h"

namespace app {

// The touch screen alone: the window's mouse, which reaches buttons, sliders and drag
// areas through its own pointer.
void press(engine::World& w, platform::ScreenPoint p);
void drag_to(engine::World& w, platform::ScreenPoint p);
void release(engine::World& w);

// A finger of a QA script or the puzzle bot: the touch screen, and the drag area under
// it (the garage's orbit view) when no widget takes the pointer there, as the window's
// mouse reaches it. Buttons are pressed by name, not by a finger.
void finger_down(engine::World& w, platform::ScreenPoint p);
void finger_to(engine::World& w, platform::ScreenPoint p);
void finger_up(engine::World& w);

struct SwipePlan {
  platform::ScreenPoint from, to;
};
enum class SwipeWay { Up, Down, Left, Right };
std::optional<SwipeWay> swipe_direction(std::string_view word);
// A swipe of kSwipeLength screen pixels from `from` (up is toward the top of the screen).
inline constexpr float kSwipeLength = 200;
SwipePlan swipe_from(platform::ScreenPoint from, SwipeWay way);
// Down on `from`, one frame, then the finger moves to `to` over kSwipeSteps frames and
// is lifted, one more frame. `frames(n)` runs n frames.
inline constexpr int kSwipeSteps = 4;
void run_swipe(engine::World& w, const SwipePlan& plan, const std::function<void(int)>& frames);
// The screen point of the object's position through the camera the window draws with.
std::optional<platform::ScreenPoint> screen_point_of(const engine::World& w, const engine::GameObject& o);

}  // namespace app
