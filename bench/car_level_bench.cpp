// A car level as the player has it: the whole game booted headless (the ad manager and
// the analytics SDK included), the "GamePlay" scene with the first stunt level, and the
// driver bot at the wheel. One iteration is one 1/60 s frame: physics steps, every
// component, the bot's inputs. When the bot reaches the finish (or gets nowhere for a
// long while) the level is loaded again outside the timing, so the run stays a drive.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/bot/driver_bot.h"
#include "app/session.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace {

constexpr int kFps = 60;
constexpr int kMaxFramesPerDrive = 60 * kFps;

std::filesystem::path bench_dir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("stuntworks-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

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
  const std::filesystem::path dir = bench_dir();
  {
    app::SessionOptions o;
    o.data_dir = dir;
    o.fps = kFps;
    app::Session session(o);
    session.boot();
    session.frames(10 * kFps);
    start_level(session);
    auto bot = std::make_unique<app::bot::DriverBot>(*session.world());
    int frames_this_drive = 0;
    std::int64_t drives = 1;
    for (auto _ : state) {
      bot->step();
      session.frames(1);
      if (bot->finished() || ++frames_this_drive > kMaxFramesPerDrive) {
        state.PauseTiming();
        start_level(session);
        bot = std::make_unique<app::bot::DriverBot>(*session.world());
        frames_this_drive = 0;
        ++drives;
        state.ResumeTiming();
      }
    }
    // Game seconds simulated per real second: the frame rate the headless game keeps.
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kFps, benchmark::Counter::kIsRate);
    state.counters["drives"] = static_cast<double>(drives);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_CarLevelFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
