// stuntworks-window: the window front-end on its own. `stuntworks` starts it for play in
// a window and for level-view, so that the headless modes never load SDL, GL or the
// audio libraries.
#include <iostream>

#include "app/demo.h"
#include "app/options.h"
#include "app/window/window.h"
#include "engine/log/console.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  engine::console().set_echo_to_stderr(options.verbose);
  switch (options.mode) {
    case app::Mode::LevelView:
      if (app::display_available()) return app::run_level_view(options);
      std::cerr << "stuntworks: level-view needs a display (DISPLAY or WAYLAND_DISPLAY)\n";
      return 2;
    case app::Mode::Play:
      break;
    default:
      std::cerr << "stuntworks-window: only plays in a window and shows levels; the headless modes are stuntworks's\n";
      return 2;
  }
  if (!app::need_data_dir(options)) return 2;
  if (!app::display_available()) {
    std::cout << "stuntworks: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running the demo instead\n";
    return app::run_demo(options, std::cout);
  }
  return app::run_window(options);
}
