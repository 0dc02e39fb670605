// touch, drag, release, swipe and `expect exists`: the player's finger on the touch
// screen (screen pixels of the 1920 x 1080 reference screen, origin top-left), which also
// drags the drag area under it where no widget takes the pointer, and a check
// that an object is still there (a car that left the car park is not).
#include <cmath>

#include "app/qa/context.h"
#include "app/qa/targets.h"
#include "app/qa/values.h"
#include "app/touch_input.h"

namespace app::qa {
namespace {

platform::ScreenPoint point(Args a, std::size_t at) {
  return {static_cast<float>(need_number(a[at], "x")), static_cast<float>(need_number(a[at + 1], "y"))};
}

Outcome touch(Context& cx, Args a) {
  expect_count(a, 2, "touch X Y");
  finger_down(cx.world(), point(a, 0));
  return Outcome::Done;
}

Outcome drag(Context& cx, Args a) {
  expect_count(a, 2, "drag X Y");
  finger_to(cx.world(), point(a, 0));
  return Outcome::Done;
}

Outcome release(Context& cx, Args a) {
  expect_count(a, 0, "release");
  finger_up(cx.world());
  return Outcome::Done;
}

bool is_number(const Token& t) {
  if (t.quoted || t.text.empty()) return false;
  char* end = nullptr;
  std::strtod(t.text.c_str(), &end);
  return end && *end == '\0';
}

Outcome swipe(Context& cx, Args a) {
  constexpr const char* kUsage = "swipe X1 Y1 X2 Y2 | swipe TARGET up|down|left|right";
  SwipePlan plan;
  if (a.size() == 4 && is_number(a[0])) {
    plan = {point(a, 0), point(a, 2)};
  } else if (a.size() == 2) {
    auto dir = swipe_direction(a[1].text);
    if (!dir) throw Failure("usage: " + std::string(kUsage));
    engine::GameObject& o = resolve_object(cx.world(), a[0].text);
    auto on_screen = screen_point_of(cx.world(), o);
    if (!on_screen) throw Failure(in_quotes(o.path()) + " is not in front of the camera");
    plan = swipe_from(*on_screen, *dir);
  } else {
    throw Failure("usage: " + std::string(kUsage));
  }
  run_swipe(cx.world(), plan, [&](int n) { cx.session.frames(n); });
  return Outcome::Done;
}

Outcome expect_exists(Context& cx, Args a) {
  expect_count(a, 2, "expect exists TARGET true|false");
  bool want = need_bool(a[1], "the expected state");
  bool there = true;
  std::string path;
  try {
    engine::GameObject& o = resolve_object(cx.world(), a[0].text);
    there = !o.destroyed();
    path = o.path();
  } catch (const Failure&) {
    there = false;
  }
  if (there != want) throw Failure(in_quotes(there ? path : a[0].text) + (there ? " exists" : " does not exist"));
  return Outcome::Passed;
}

}  // namespace

void add_touch_commands(CommandTable& t) {
  t.add("touch", touch);
  t.add("drag", drag);
  t.add("release", release);
  t.add("swipe", swipe);
  t.add("expect exists", expect_exists);
}

}  // namespace app::qa
