// A bicycle level as the player has it, beside the car level's benchmark: the whole
// game booted headless, "GamePlay" with bicycle level 1, the rider bot on the bicycle.
// One iteration is one 1/60 s frame. When the bot reaches the finish (or gets nowhere
// for a long while) the level is loaded again outside the timing, so the run stays a
// ride.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/bot/rider_bot.h"
#include "app/session.h"
#include "engine/store/prefs_store.h"

namespace {

constexpr int kFps = 60;
constexpr int kMaxFramesPerRide = 60 * kFps;

std::filesystem::path bench_dir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("stuntworks-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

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
  const std::filesystem::path dir = bench_dir();
  {
    app::SessionOptions o;
    o.data_dir = dir;
    o.fps = kFps;
    app::Session session(o);
    session.boot();
    session.frames(10 * kFps);
    start_level(session);
    auto bot = std::make_unique<app::bot::RiderBot>(*session.world());
    int frames_this_ride = 0;
    std::int64_t rides = 1;
    for (auto _ : state) {
      bot->step();
      session.frames(1);
      if (bot->finished() || ++frames_this_ride > kMaxFramesPerRide) {
        state.PauseTiming();
        start_level(session);
        bot = std::make_unique<app::bot::RiderBot>(*session.world());
        frames_this_ride = 0;
        ++rides;
        state.ResumeTiming();
      }
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kFps, benchmark::Counter::kIsRate);
    state.counters["rides"] = static_cast<double>(rides);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_CycleLevelFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
