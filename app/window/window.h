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
// The same with a session of the caller's choosing (tools that show scenes of their own).
int run_window(SessionOptions session);

}  // namespace app
