#pragma once
// The puzzle bot: plays the loaded parking-jam level through the real swipe input, as a
// player's finger would. It follows the solver's plan; before each swipe it waits until
// no car is still sliding and until no pedestrian will walk into the car's way while it
// slides (it runs each pedestrian's walk ahead for the slide's time).
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/world.h"

namespace app::bot {

struct JamBotResult {
  bool won = false;
  int swipes = 0;
  std::string why;  // when not won
};

// `frames(n)` runs n frames of the game. `report` (may be nullptr) gets one line per
// swipe ("jam bot: Car3 up") and the outcome.
JamBotResult play_jam_level(engine::World& w, const std::function<void(int)>& frames, std::ostream* report);

}  // namespace app::bot
