#pragma once
// What the level benchmarks share: the game booted headless in a folder of its own, a
// level started, and one 1/60 s frame timed per iteration with a bot at the controls.
// When the bot reaches the finish (or gets nowhere for a long while) the level is
// started again outside the timing, so the run stays a drive.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "app/session.h"

namespace bench_levels {

inline constexpr int kFps = 60;
inline constexpr int kMaxFramesPerRun = 60 * kFps;

inline std::filesystem::path bench_dir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("stuntworks-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

// `runs_counter` names the counter of how many runs the timing took ("drives", "rides").
template <class Bot>
void time_level_frames(benchmark::State& state, const std::function<void(app::Session&)>& start_level,
                       const char* runs_counter) {
  const std::filesystem::path dir = bench_dir();
  {
    app::SessionOptions o;
    o.data_dir = dir;
    o.fps = kFps;
    app::Session session(o);
    session.boot();
    session.frames(10 * kFps);
    start_level(session);
    auto bot = std::make_unique<Bot>(*session.world());
    int frames_this_run = 0;
    std::int64_t runs = 1;
    for (auto _ : state) {
      bot->step();
      session.frames(1);
      if (bot->finished() || ++frames_this_run > kMaxFramesPerRun) {
        state.PauseTiming();
        start_level(session);
        bot = std::make_unique<Bot>(*session.world());
        frames_this_run = 0;
        ++runs;
        state.ResumeTiming();
      }
    }
    // Game seconds simulated per real second: the frame rate the headless game keeps.
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kFps, benchmark::Counter::kIsRate);
    state.counters[runs_counter] = static_cast<double>(runs);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace bench_levels
