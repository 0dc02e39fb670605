// stuntworks: the demo, the QA script runner, the level statistics and, through
// stuntworks-window beside it, the window (play and level-view). This program links no
// window library, so the headless modes start without loading SDL, GL or the audio
// libraries; the window modes replace it with stuntworks-window (same arguments).
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/demo.h"
#include "app/jam_solve.h"
#include "app/level_stats_command.h"
#include "app/options.h"
#include "app/qa/runner.h"
#include "engine/log/console.h"

namespace {

// The window front-end built beside this program, if there is one.
std::filesystem::path window_program() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path window = self.parent_path() / "stuntworks-window";
  return std::filesystem::exists(window, ec) ? window : std::filesystem::path{};
}

// Our own program beside this one, with our own arguments: no shell in between.
// Returns only when it could not be started.
void become_window(const std::filesystem::path& window, char** argv) {
  const std::string path = window.string();
  argv[0] = const_cast<char*>(path.c_str());
  execv(path.c_str(), argv);
  std::cerr << "stuntworks: could not start " << path << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  engine::console().set_echo_to_stderr(options.verbose);

  switch (options.mode) {
    case app::Mode::RunScript: {
      if (options.screenshots_dir.empty())
        return app::qa::run_script_files(options.scripts, app::qa::run_settings(options), std::cout);
      // Scripts drawn in a window are the window program's.
      const std::filesystem::path window = window_program();
      if (window.empty()) {
        std::cerr << "stuntworks: this build has no window front-end, so --screenshots cannot be used\n";
        return 2;
      }
      become_window(window, argv);
      return 2;
    }
    case app::Mode::Demo:
      return app::need_data_dir(options) ? app::run_demo(options, std::cout) : 2;
    case app::Mode::LevelStats:
      return app::run_level_stats(std::cout);
    case app::Mode::LevelView: {
      const std::filesystem::path window = window_program();
      if (window.empty()) {
        std::cerr << "stuntworks: level-view needs the window front-end, which this build left out\n";
        return 2;
      }
      if (!app::display_available()) {
        std::cerr << "stuntworks: level-view needs a display (DISPLAY or WAYLAND_DISPLAY)\n";
        return 2;
      }
      become_window(window, argv);
      return 2;
    }
    case app::Mode::JamSolve:
      return app::run_jam_solve(options.jam_file, std::cout, std::cerr);
    case app::Mode::Play:
      break;
  }
  if (!app::need_data_dir(options)) return 2;
  const std::filesystem::path window = window_program();
  if (window.empty()) {
    std::cout << "stuntworks: this build has no window front-end; running the demo instead\n";
    return app::run_demo(options, std::cout);
  }
  if (!app::display_available()) {
    std::cout << "stuntworks: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running the demo instead\n";
    return app::run_demo(options, std::cout);
  }
  become_window(window, argv);
  std::cout << "stuntworks: running the demo instead\n";
  return app::run_demo(options, std::cout);
}
