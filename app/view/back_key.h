#pragma once
// What Escape (and a controller's Start) does in the window: it is the screen's own way
// back, never a way out of the game. In a level it pauses (and again resumes); over a
// panel or dialog it closes it; on the main menu it opens the quit question.
#include "engine/core/world.h"

namespace app::view {

// Clicks the topmost back-like control on screen. False when there is none (a result
// panel waits for its own buttons).
bool press_back(engine::World& world);

// The level's reset button (back to the last checkpoint), for a controller's button.
bool press_reset(engine::World& world);

}  // namespace app::view
