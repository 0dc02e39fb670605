#pragma once
// What the command line asked for.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Play, Demo, RunScript, LevelStats, LevelView, JamSolve };

struct Options {
  Mode mode = Mode::Play;
  std::filesystem::path data_dir;  // resolved: --data-dir, else the player's data folder
  bool data_dir_given = false;     // QA scripts use a fresh temporary folder unless it was
  std::uint32_t seed = 1;
  int fps = 60;
  bool verbose = false;  // console lines also go to stderr
  std::vector<std::string> scripts;
  // run-script in a window, saving its screenshots here; empty: headless.
  std::filesystem::path screenshots_dir;
  std::string level_file;  // level-view
  std::string jam_file;  // jam-solve: the parking-jam level file
};

// $XDG_DATA_HOME/stuntworks, else ~/.local/share/stuntworks; empty when neither can be
// worked out. A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::filesystem::path default_data_dir(const char* xdg_data_home, const char* home);
std::filesystem::path default_data_dir();

// Fills `out` from the command line. Returns an exit code when the program should stop
// here (after --help: 0; after a bad command line: non-zero, with the reason printed).
std::optional<int> parse_options(int argc, const char* const* argv, Options& out);

// Whether a window could open here (DISPLAY or WAYLAND_DISPLAY is set).
bool display_available();
// The data folder the options name, else false after saying why on stderr.
bool need_data_dir(const Options& o);

}  // namespace app
