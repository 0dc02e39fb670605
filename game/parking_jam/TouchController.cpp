/*
 * Polls the pointer once per late update and turns it into started, moved and released calls.
 * FirstClick doubles as the "no touch in progress" flag, so released is raised once per touch.
 */
#include "game/parking_jam/TouchController.h"

#include "engine/core/world.h"
#include "platform/touch/TouchScreen.h"

namespace game {
namespace {

constexpr float kDragScale = 0.1f;

}  // namespace

void TouchController::start() {
  FirstClick = true;
  _delta = {};
}

void TouchController::late_update() {
  platform::TouchScreen& screen = platform::TouchScreen::of(world());
  if (!screen.held()) {
    if (!FirstClick)
      for (auto& f : EventTouchReleased) f();
    FirstClick = true;
    _delta = {};
    return;
  }
  engine::Vec3 p{screen.position().x, screen.position().y, 0};
  if (FirstClick) {
    MouseStart = p;
    FirstClick = false;
    _delta = {};
    for (auto& f : EventTouchStarted) f(p);
    return;
  }
  // MouseStart follows the pointer, so this is one frame's drag: (100, 200) to (130, 190) gives
  // (3, -1, 0). A still finger raises moved with zero.
  _delta = (p - MouseStart) * kDragScale;
  MouseStart = p;
  for (auto& f : EventTouchMoved) f(_delta);
}

void TouchController::reflect(engine::TypeBuilder<TouchController>& t) {
  t.field("_delta", &TouchController::_delta)
      .field("MouseStart", &TouchController::MouseStart)
      .field("FirstClick", &TouchController::FirstClick);
}

}  // namespace game
