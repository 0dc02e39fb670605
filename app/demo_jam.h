#pragma once
// The demo's puzzle: from the main menu into the parking-jam menu, level 1 from its
// level list, and the puzzle bot swiping its cars out to the win panel.
#include <ostream>

#include "app/session.h"

namespace app {

// Returns false (after saying why) when the puzzle could not be reached or was not won.
// A build without the puzzle's scenes says so, and that is no failure.
bool play_jam_level(Session& session, std::ostream& out);

}  // namespace app
