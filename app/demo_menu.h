#pragma once
// The demo's walk through the main menu: the presses a new player makes, with what the
// screen shows after each.
#include <ostream>

#include "app/session.h"

namespace app {

// Returns false (after saying why) when a step could not be made.
bool walk_main_menu(Session& session, std::ostream& out);

}  // namespace app
