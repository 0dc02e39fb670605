#pragma once
// The headless demo: boots, shows the loading screen's progress as it goes, walks the
// main menu, then opens stunt level 1 and lets the driver bot drive it to the finish,
// printing the scene changes, pick-ups and events on the way.
#include <ostream>

#include "app/options.h"
#include "app/session.h"

namespace app {

// Exit code 0 when the menu walk and the drive to the finish succeeded (the boot into
// the main menu within `max_seconds` of game frames).
int run_demo(SessionOptions session, std::ostream& out, double max_seconds = 60);
int run_demo(const Options& options, std::ostream& out);

}  // namespace app
