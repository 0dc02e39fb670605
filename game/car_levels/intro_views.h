#pragma once
// What both fly-over intros do when they take the screen: take the overlay, the set's
// captions and the driving camera from the level controller, show the caption of the
// set being played, and hide the driving camera and buttons.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game::intro {

struct IntroViews {
  engine::Ref<engine::GameObject>& panelnew;
  engine::Ref<engine::GameObject>& deadlytracktxt;
  engine::Ref<engine::GameObject>& stuntracetracktxt;
  engine::Ref<engine::GameObject>& rccam;
};

// `log_line` is the intro's own console line, written as the driving camera goes.
void take_the_screen(engine::World& w, IntroViews views, const std::string& log_line);

}  // namespace game::intro
