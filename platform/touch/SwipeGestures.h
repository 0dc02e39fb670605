#pragma once
// The touch-gesture library: turns the touch screen's primary pointer into swipe start
// (with the screen point pressed), swipe (with its direction, raised every frame the
// finger has moved far enough from where it went down) and swipe end (the finger is
// lifted). It reads the pointer in its frame update, so it sits on an object made
// before the listeners' objects and they hear a gesture in the same frame.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "platform/touch/TouchScreen.h"

namespace platform {

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, Other = 5 };

class SwipeGestures : public engine::Behaviour {
 public:
  // Screen pixels the finger must travel before the move counts as a swipe.
  float min_distance = 40;

  using StartFn = std::function<void(ScreenPoint)>;
  using SwipeFn = std::function<void(SwipeDirection)>;
  using EndFn = std::function<void()>;
  // The id is for unsubscribing.
  int subscribe(StartFn on_start, SwipeFn on_swipe, EndFn on_end);
  void unsubscribe(int id);

  // The direction of a drag of (dx, dy) screen pixels (y down): the larger axis wins,
  // a tie or a short drag is None.
  static SwipeDirection direction_of(float dx, float dy, float min_distance);

  // The live gesture library of a world (the first found), or nullptr.
  static SwipeGestures* find(const engine::World& w);

  void update() override;
  void on_disable() override;

 private:
  struct Listener {
    int id;
    StartFn start;
    SwipeFn swipe;
    EndFn end;
  };
  // Copies the list first: a listener may unsubscribe while it hears the event.
  template <class F>
  void each(F&& f) {
    std::vector<Listener> now = listeners_;
    for (auto& l : now) f(l);
  }

  std::vector<Listener> listeners_;
  int next_id_ = 1;
  bool down_ = false;
  ScreenPoint start_;
  ScreenPoint last_;
};

}  // namespace platform
