/*
 * Turns scripted finger movements into touch-screen input and, for the finger functions, into
 * calls on the drag area underneath. The area found at finger_down is remembered per world, so
 * later moves and the lift go to it even when the finger has left it. A swipe is planned as two
 * points, then played through these same functions with frames run in between.
 */
#include "app/touch_input.h"

#include <memory>

#include "app/view/pointer.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace app {

using platform::ScreenPoint;
using platform::TouchScreen;

void press(engine::World& w, ScreenPoint p) { TouchScreen::of(w).press(p); }
void drag_to(engine::World& w, ScreenPoint p) { TouchScreen::of(w).move(p); }
void release(engine::World& w) { TouchScreen::of(w).release(); }

namespace {

// The drag area a finger went down on, held until it lifts. One per World.
struct FingerOnField {
  engine::Ref<platform::TouchField> field;

  static FingerOnField& of(engine::World& w) {
    if (auto* f = w.service<FingerOnField>()) return *f;
    w.set_service(std::make_shared<FingerOnField>());
    return *w.service<FingerOnField>();
  }
};

}  // namespace

// The screen's pixels are the canvas's: both are the 1920 x 1080 reference.
void finger_down(engine::World& w, ScreenPoint p) {
  press(w, p);
  FingerOnField& finger = FingerOnField::of(w);
  // A second press without a lift first lets go of the area still held.
  if (platform::TouchField* held = finger.field.get()) held->release();
  platform::TouchField* f = view::target_at(w, {p.x, p.y}).field;
  finger.field = f;
  if (f) f->press(p.x, p.y);
}

void finger_to(engine::World& w, ScreenPoint p) {
  drag_to(w, p);
  // A disabled area gets no drags but stays held, so finger_up still releases it.
  if (platform::TouchField* f = FingerOnField::of(w).field.get(); f && f->is_active_and_enabled()) f->drag(p.x, p.y);
}

void finger_up(engine::World& w) {
  release(w);
  FingerOnField& finger = FingerOnField::of(w);
  if (platform::TouchField* f = finger.field.get()) f->release();
  finger.field.reset();
}

std::optional<SwipeWay> swipe_direction(std::string_view word) {
  if (word == "up") return SwipeWay::Up;
  if (word == "down") return SwipeWay::Down;
  if (word == "left") return SwipeWay::Left;
  if (word == "right") return SwipeWay::Right;
  return std::nullopt;
}

// Screen y grows downward: up from (960, 540) ends at (960, 340). The end point is not clamped to
// the screen.
SwipePlan swipe_from(ScreenPoint from, SwipeWay way) {
  ScreenPoint to = from;
  switch (way) {
    case SwipeWay::Up: to.y -= kSwipeLength; break;
    case SwipeWay::Down: to.y += kSwipeLength; break;
    case SwipeWay::Left: to.x -= kSwipeLength; break;
    case SwipeWay::Right: to.x += kSwipeLength; break;
  }
  return {from, to};
}

void run_swipe(engine::World& w, const SwipePlan& plan, const std::function<void(int)>& frames) {
  finger_down(w, plan.from);
  frames(1);
  for (int i = 1; i <= kSwipeSteps; ++i) {
    // Moving right from x = 960 visits 1010, 1060, 1110 and 1160; with the press and the lift a
    // swipe takes six frames.
    float t = static_cast<float>(i) / kSwipeSteps;
    finger_to(w, {plan.from.x + (plan.to.x - plan.from.x) * t, plan.from.y + (plan.to.y - plan.from.y) * t});
    frames(1);
  }
  finger_up(w);
  frames(1);
}

// Empty when there is no main camera or the camera cannot project the position.
std::optional<ScreenPoint> screen_point_of(const engine::World& w, const engine::GameObject& o) {
  const engine::Camera* cam = engine::Camera::main(w);
  if (!cam) return std::nullopt;
  ScreenPoint p;
  if (!cam->world_to_screen_point(o.transform().position(), TouchScreen::kWidth, TouchScreen::kHeight, p.x, p.y))
    return std::nullopt;
  return p;
}

}  // namespace app
