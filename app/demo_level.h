#pragma once
// The demo's car level: from the main menu into the first stunt level, whose car the
// driver bot then drives to the finish line, printing the pick-ups and the game's
// events as they happen.
#include <ostream>

#include "app/session.h"

namespace app {

// Returns false (after saying why) when the level could not be started or its finish
// was not reached within `max_seconds` of game frames. A build without a "GamePlay"
// scene has no car level to play: that is said, and is no failure.
bool play_car_level(Session& session, std::ostream& out, double max_seconds = 300);

}  // namespace app
