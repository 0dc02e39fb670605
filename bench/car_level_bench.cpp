// A car level as the player has it: the whole game booted headless (the ad manager and
// the analytics SDK included), the "GamePlay" scene with the first stunt level, and the
// driver bot at the wheel. One iteration of BM_CarLevelFrame is one 1/60 s frame of the
// game: physics steps, every component, the inputs the bot holds; the bot's own step is
// BM_DriverBotStep's (see level_frames.h).
#include "app/bot/driver_bot.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "level_frames.h"

namespace {

using bench_levels::kFps;

// Boots, waits for the menu, then starts the stunt level the way the menu does.
void start_level(app::Session& s) {
  engine::PrefsStore& p = s.prefs();
  p.set_int("modeset", 0);
  p.set_int("level_number1", 0);
  p.set_int("MNum", 0);
  game::GamePlayUI::restartskip = true;  // straight to the driving, as after one restart-with-skip
  s.world()->load_scene("GamePlay");
  s.frames(2 * kFps);  // the start step, the skipped intro and the car on its wheels
}

void BM_CarLevelFrame(benchmark::State& state) {
  bench_levels::time_level_frames<app::bot::DriverBot>(state, start_level, "drives");
}
BENCHMARK(BM_CarLevelFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_DriverBotStep(benchmark::State& state) { bench_levels::time_bot_steps<app::bot::DriverBot>(state, start_level); }
BENCHMARK(BM_DriverBotStep)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
