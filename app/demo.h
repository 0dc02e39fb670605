#pragma once
// The headless demo: boots, shows the loading screen's progress as it goes and arrives
// in the main menu, printing the scene changes on the way.
#include <ostream>

#include "app/options.h"
#include "app/session.h"

namespace app {

// Exit code 0 when the main menu was reached within `max_seconds` of game frames.
int run_demo(SessionOptions session, std::ostream& out, double max_seconds = 60);
int run_demo(const Options& options, std::ostream& out);

}  // namespace app
