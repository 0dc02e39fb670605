#pragma once
// QA scripts run in a window: every frame a script runs is drawn as the player would see
// it, and `screenshot NAME` saves the frame on screen as NAME.png into the screenshot
// folder, refusing a picture that is blank or one flat colour. The game's own clock is
// stepped by the script as in a headless run, so a run gives the same frames each time.
#include "app/options.h"

namespace app {

// Returns 1 if any check failed, as run-script does.
int run_scripts_in_window(const Options& options);

}  // namespace app
