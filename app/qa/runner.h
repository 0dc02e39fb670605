#pragma once
// Runs QA scripts against a headless session: one printed line per check,
// "ok LINE: COMMAND" or "FAIL LINE: COMMAND: WHAT WAS FOUND". A failed check never
// stops the script.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/qa/parser.h"
#include "app/session.h"

namespace app::qa {

struct Summary {
  int checks = 0;
  int failed = 0;
};

// Runs the lines of one script in `session`.
Summary run_lines(const std::vector<Line>& lines, Session& session, std::ostream& out);

// Settings of a fresh QA run (seed, fps, data folder) taken from the command line.
struct RunSettings {
  std::filesystem::path data_dir;  // empty: a new temporary folder for each script
  std::uint32_t seed = 1;
  int fps = 60;
  // Tests hand in tiny scenes; empty means the game's own.
  std::function<std::vector<engine::SceneEntry>()> build_list;
  std::function<void()> register_types;
  // Called on each script's session before it runs (a window hooks in its drawing).
  std::function<void(Session&)> prepare_session;
};

// Runs each file in a fresh session, one after another. Returns 1 if any check failed
// (or a file could not be read), else 0.
int run_script_files(const std::vector<std::string>& files, const RunSettings& settings, std::ostream& out);

RunSettings run_settings(const Options& options);

}  // namespace app::qa
