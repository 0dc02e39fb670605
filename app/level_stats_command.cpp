/*
 * Proves each level by having the bot drive it, then joins the drive's time with figures taken
 * from the level itself into one difficulty number. Levels are handled in list order, because each
 * figure is compared with the one before it in the same set. A row is printed after each drive,
 * and the levels that fail a check are counted for the exit code.
 */
#include "app/level_stats_command.h"

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>

#include "app/bot/level_drive.h"
#include "app/temp_dir.h"
#include "content/levels/level_stats.h"

namespace app {

namespace {

using content::levels::LevelInfo;

const char* set_name(int mode) { return mode == 0 ? "stunt" : mode == 1 ? "deadly" : "third"; }

std::string kinds_of(const content::levels::LevelStats& s) {
  std::string out;
  for (const auto& [kind, n] : s.pieces) out += (out.empty() ? "" : ", ") + kind + " " + std::to_string(n);
  return out;
}

}  // namespace

int run_level_stats(std::ostream& out) {
  const auto& levels = content::levels::all_levels();
  out << "| set | level | title | length m | jumps | gaps | hazards | bot s | resets | difficulty | pieces |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  int failed = 0;
  float previous = 0;  // the figure of the level before in the same set
  int mode = -1;
  for (const LevelInfo& level : levels) {
    // The first level of a set has no predecessor: `previous` still holds a figure from another
    // set, or the initial 0, so no drop is reported for it.
    const bool first_of_set = level.mode != mode;
    mode = level.mode;
    // Each drive gets its own folder, so nothing written there by one level reaches the next.
    // Removal uses an error code, so a failed clean-up does not throw.
    const std::filesystem::path dir = make_temp_dir("stuntworks-level-stats");
    const bot::LevelDriveResult run = bot::drive_level(level, dir);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    const content::levels::LevelStats s = content::levels::level_stats(level);
    const float figure = content::levels::difficulty(s, run.seconds);
    const bool drop = !first_of_set && !content::levels::difficulty_drops({previous, figure}).empty();
    previous = figure;
    std::ostringstream row;
    // Formatting is set on a stream made for this row, which leaves the caller's stream as it was.
    // Adding 0.5 before the cast rounds to whole seconds: 42.6 prints as 43.
    row << std::fixed << std::setprecision(1) << "| " << set_name(level.mode) << " | " << level.index + 1 << " | "
        << level.title << " | " << s.length_m << " | " << s.jumps << " | " << s.gaps << " | " << s.hazards << " | "
        << (run.finished ? std::to_string(static_cast<int>(run.seconds + 0.5)) : std::string("not finished")) << " | "
        << run.resets + run.put_backs << " | " << std::setprecision(2) << figure << (drop ? " (falls)" : "")
        << " | " << kinds_of(s) << " |\n";
    out << row.str() << std::flush;
    // A level counts once, however many of these reasons apply.
    if (!run.finished || run.resets + run.put_backs > 0 || drop) ++failed;
  }
  if (failed) out << failed << " level(s) not proven\n";
  return failed ? 1 : 0;
}

}  // namespace app
