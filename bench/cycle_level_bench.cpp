// A bicycle level as the player has it, beside the car level's benchmark: the whole
// game booted headless, "GamePlay" with bicycle level 1, the rider bot on the bicycle
// from the hand-over on. One iteration is one 1/60 s frame of the game; the bot's step is
// not timed (see level_frames.h).
#include "app/bot/rider_bot.h"
#include "engine/store/prefs_store.h"
#include "level_frames.h"

namespace {

using bench_levels::kFps;

// The bicycle level as the menu's bicycle stunts start it, through its cut scene to the
// hand-over.
void start_level(app::Session& s) {
  engine::PrefsStore& p = s.prefs();
  p.set_int("cyclemode", 1);
  p.set_int("modeset", 0);
  p.set_int("level_number1", 0);
  p.set_int("MNum", 0);
  s.world()->load_scene("GamePlay");
  s.frames(6 * kFps);
}

void BM_CycleLevelFrame(benchmark::State& state) {
  bench_levels::time_level_frames<app::bot::RiderBot>(state, start_level, "rides");
}
BENCHMARK(BM_CycleLevelFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
