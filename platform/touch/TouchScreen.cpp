/*
 * Gives a world its touch screen, storing a new one when none exists.
 */
#include "platform/touch/TouchScreen.h"

#include <memory>

namespace platform {

TouchScreen& TouchScreen::of(engine::World& w) {
  if (auto* s = w.service<TouchScreen>()) return *s;
  w.set_service(std::make_shared<TouchScreen>());
  return *w.service<TouchScreen>();
}

}  // namespace platform
