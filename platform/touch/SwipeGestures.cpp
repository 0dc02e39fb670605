/*
 * Polls the touch screen once a frame and turns changes in its held state and position into start,
 * swipe and end calls. The down_ flag remembers whether a gesture is open, so start and end are
 * each raised once per press seen.
 */
#include "platform/touch/SwipeGestures.h"

#include <algorithm>
#include <cmath>

namespace platform {

int SwipeGestures::subscribe(StartFn on_start, SwipeFn on_swipe, EndFn on_end) {
  listeners_.push_back({next_id_, std::move(on_start), std::move(on_swipe), std::move(on_end)});
  return next_id_++;
}

// An event in progress runs over a copy, so a listener removed during it may still hear that one
// event.
void SwipeGestures::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// With a minimum of 40, (50, -30) is Right, (30, -45) is Up and (30, 20) is None.
SwipeDirection SwipeGestures::direction_of(float dx, float dy, float min_distance) {
  float ax = std::fabs(dx), ay = std::fabs(dy);
  if (std::max(ax, ay) < min_distance || ax == ay) return SwipeDirection::None;
  if (ax > ay) return dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return dy < 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

SwipeGestures* SwipeGestures::find(const engine::World& w) { return w.find_object_of_type<SwipeGestures>(); }

void SwipeGestures::update() {
  TouchScreen& screen = TouchScreen::of(world());
  if (!screen.held()) {
    if (down_) {
      down_ = false;
      each([](Listener& l) {
        if (l.end) l.end();
      });
    }
    return;
  }
  ScreenPoint p = screen.position();
  if (!down_) {
    down_ = true;
    start_ = last_ = p;
    each([&](Listener& l) {
      if (l.start) l.start(p);
    });
    return;
  }
  // Movement is checked against the last frame but direction against the starting point, so a
  // finger resting far out raises nothing.
  bool moved = p.x != last_.x || p.y != last_.y;
  last_ = p;
  if (!moved) return;
  SwipeDirection d = direction_of(p.x - start_.x, p.y - start_.y, min_distance);
  if (d == SwipeDirection::None) return;
  each([&](Listener& l) {
    if (l.swipe) l.swipe(d);
  });
}

// Drops an open gesture without calling end; a finger still held when updates resume starts a new
// one.
void SwipeGestures::on_disable() { down_ = false; }

}  // namespace platform
