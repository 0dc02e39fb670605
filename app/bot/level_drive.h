#pragma once
// One shipped car level driven by the driver bot from the stored choice, as the menu
// leaves it, in a session of its own: the proof that a level can be finished, and the
// bot's time and resets for the level statistics.
#include <filesystem>
#include <string>
#include <vector>

#include "app/bot/run_watch.h"
#include "content/levels/level_catalogue.h"

namespace app::bot {

struct LevelDriveResult {
  bool finished = false;
  double seconds = 0;  // from the level's scene coming up to the finish firing
  int resets = 0;      // the bot pressed the reset button
  int put_backs = 0;   // the level put the car back (a crash or a fall)
  std::vector<BotEvent> events;
  std::string where;   // where the car was when the drive ended, for a failure message
};

// Drives `level` for at most `max_seconds` of game time in a fresh session whose data
// folder is `data_dir` (an empty folder). The intro is skipped after a three-second look.
LevelDriveResult drive_level(const content::levels::LevelInfo& level, const std::filesystem::path& data_dir,
                             double max_seconds = 300);

}  // namespace app::bot
