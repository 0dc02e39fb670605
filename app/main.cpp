// stuntworks: the window, the demo and the QA script runner.
#include <cstdlib>
#include <iostream>

#include "app/demo.h"
#include "app/jam_solve.h"
#include "app/level_stats_command.h"
#include "app/options.h"
#include "app/qa/runner.h"
#include "engine/log/console.h"

#ifdef STUNTWORKS_HAS_WINDOW
#include "app/window/window.h"
#endif

namespace {

bool display_available() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

bool need_data_dir(const app::Options& o) {
  if (!o.data_dir.empty()) return true;
  std::cerr << "stuntworks: no data folder: HOME is not set; give one with --data-dir DIR\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  engine::console().set_echo_to_stderr(options.verbose);

  switch (options.mode) {
    case app::Mode::RunScript:
      return app::qa::run_script_files(options.scripts, app::qa::run_settings(options), std::cout);
    case app::Mode::Demo:
      return need_data_dir(options) ? app::run_demo(options, std::cout) : 2;
    case app::Mode::LevelStats:
      return app::run_level_stats(std::cout);
    case app::Mode::LevelView:
#ifdef STUNTWORKS_HAS_WINDOW
      if (display_available()) return app::run_level_view(options);
      std::cerr << "stuntworks: level-view needs a display (DISPLAY or WAYLAND_DISPLAY)\n";
#else
      std::cerr << "stuntworks: level-view needs the window front-end, which this build left out\n";
#endif
      return 2;
    case app::Mode::JamSolve:
      return app::run_jam_solve(options.jam_file, std::cout, std::cerr);
    case app::Mode::Play:
      break;
  }
  if (!need_data_dir(options)) return 2;
#ifdef STUNTWORKS_HAS_WINDOW
  if (display_available()) return app::run_window(options);
  std::cout << "stuntworks: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running the demo instead\n";
#else
  (void)display_available;
  std::cout << "stuntworks: this build has no window front-end; running the demo instead\n";
#endif
  return app::run_demo(options, std::cout);
}
