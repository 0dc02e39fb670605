#pragma once
// The window front-end: plays the game in an SDL2 + OpenGL window with the wall clock.
//
// For checks without a person at the screen (under Xvfb, say), the environment
// variable STUNTWORKS_SCREENSHOT_AFTER=N[,M...] saves screenshot-frame-N.png into the
// data folder after the N-th frame (and so on) and closes the window after the last.
#include "app/options.h"
#include "app/session.h"

namespace app {

// Returns the program's exit code.
int run_window(const Options& options);
// The same with a session of the caller's choosing (tools that show scenes of their own);
// with `fly_camera` the keys fly the scene's main camera instead of driving.
int run_window(SessionOptions session, bool fly_camera = false);
// `stuntworks level-view FILE`: the level file's track, driving line and zones, seen
// through a free camera. A bad file gives its error line and exit code 1.
int run_level_view(const Options& options);

}  // namespace app
