#pragma once
// The demo's bicycle level: back in the main menu, the bicycle stunts, level 1, Next
// and Select; the rider bot then rides the level to its completion panel, printing the
// pick-ups on the way.
#include <ostream>

#include "app/session.h"

namespace app {

// Returns false (after saying why) when the level could not be started or its
// completion panel was not reached within `max_seconds` of game frames.
bool play_bicycle_level(Session& session, std::ostream& out, double max_seconds = 200);

}  // namespace app
