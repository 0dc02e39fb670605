/*
 * Turns the command line and the environment into one Options value. The default data folder is
 * worked out first, because the help text shows it; the parser then fills the fields it is bound
 * to, and the mode and folders are settled from what was actually given. An empty data folder is
 * not an error here: need_data_dir() reports it for the modes that need one.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

namespace app {

// An empty variable counts as unset. With XDG_DATA_HOME "data" and HOME "/home/me", the relative
// path is passed over and the result is /home/me/.local/share/stuntworks.
std::filesystem::path default_data_dir(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && *xdg_data_home) {
    std::filesystem::path xdg(xdg_data_home);
    if (xdg.is_absolute()) return xdg / "stuntworks";
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "stuntworks";
  return {};
}

std::filesystem::path default_data_dir() { return default_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::optional<int> parse_options(int argc, const char* const* argv, Options& out) {
  const std::filesystem::path fallback = default_data_dir();
  const std::string shown = fallback.empty() ? std::string("(none: set HOME or give --data-dir)") : fallback.string();

  CLI::App cli{
      "StuntWorks: a 3D stunt game. Without a command it plays in a window; without a display it runs the demo."};
  cli.fallthrough();  // options may come before or after the command
  // The parser keeps a reference to this string and writes to it during parse(), so it must live
  // until then; the same holds for `shots`.
  std::string data_dir;
  auto* data_opt = cli.add_option("--data-dir", data_dir,
                                  "Folder of the progress store (progress.db), the log (stuntworks.log) and the "
                                  "analytics event log (events.jsonl). Default: " +
                                      shown + ". run-script uses a fresh temporary folder unless this is given");
  data_opt->type_name("DIR");
  // The default shown in the help is the value `out` holds at this point, so the caller's Options
  // must carry its defaults before the call.
  cli.add_option("--seed", out.seed, "Seed of all randomness, so a run can be repeated")->capture_default_str();
  cli.add_option("--fps", out.fps, "Frame rate of the headless modes")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  cli.add_flag("--verbose", out.verbose, "Also write the console log to stderr");

  auto* demo =
      cli.add_subcommand("demo", "Headless: boot, go through the loading screen to the menu, print what happens");
  auto* run =
      cli.add_subcommand("run-script", "Headless: run QA scripts, one line per check; exit code 1 if any failed");
  run->add_option("FILE", out.scripts, "QA script files, run one after another, each in a fresh session")->required();
  std::string shots;
  auto* shots_opt = run->add_option("--screenshots", shots,
                                    "Run the scripts in a window, drawing every frame; `screenshot NAME` saves "
                                    "DIR/NAME.png (refused when blank or one flat colour)");
  shots_opt->type_name("DIR");
  auto* stats = cli.add_subcommand(
      "level-stats", "Headless: drive every car level with the driver bot and print its length, pieces, jumps, "
                     "hazards, time, resets and difficulty; exit code 1 if a level is not proven");
  auto* view = cli.add_subcommand(
      "level-view", "In a window: one level file's track with its driving line and zones, and a free fly camera");
  view->add_option("FILE", out.level_file, "A level file (modeN/level_NN.json or a draft of that format)")->required();
  auto* jam = cli.add_subcommand("jam-solve", "Solve a parking-jam level file: print the shortest swipes and the rating");
  jam->add_option("FILE", out.jam_file, "A parking-jam level file (content/data/jam/level_NN.json)")->required();
  // At most one command is accepted, and none is valid too: that is how Play is chosen below.
  cli.require_subcommand(0, 1);
  cli.footer("Data folder of this run: " + shown);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError; exit() prints the matching text and gives 0
    // for help, non-zero for a real error.
    return cli.exit(e, std::cout, std::cerr);
  }

  out.mode = demo->parsed()    ? Mode::Demo
             : run->parsed()   ? Mode::RunScript
             : stats->parsed() ? Mode::LevelStats
             : view->parsed()  ? Mode::LevelView
             : jam->parsed()   ? Mode::JamSolve
                               : Mode::Play;
  // Counting the uses tells a folder that was typed from the default, even when both name the same
  // place.
  out.data_dir_given = data_opt->count() > 0;
  // An empty screenshots_dir means headless, so an option given with an empty value becomes the
  // current folder to keep the window run.
  if (shots_opt->count() > 0) out.screenshots_dir = std::filesystem::path(shots.empty() ? std::string(".") : shots);
  out.data_dir = out.data_dir_given ? std::filesystem::path(data_dir) : fallback;
  return std::nullopt;
}

// A variable that is set but empty does not count. Nothing is opened here, so true does not prove
// that the display answers.
bool display_available() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

bool need_data_dir(const Options& o) {
  if (!o.data_dir.empty()) return true;
  std::cerr << "stuntworks: no data folder: HOME is not set; give one with --data-dir DIR\n";
  return false;
}

}  // namespace app
