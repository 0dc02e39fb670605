#pragma once
// What the level benchmarks share: the game booted headless in a folder of its own, a
// level started, and a bot at the controls. time_level_frames times one 1/60 s frame of
// the game per iteration; the bot's own step, a player's thumbs, runs outside the
// measured time (timed by hand, so benchmarks using it say UseManualTime).
// time_bot_steps times the bot's step alone on the same run. When the bot reaches the
// finish (or gets nowhere for a long while) the level is started again outside the
// timing, so the run stays a drive.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <system_error>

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

// A booted game with a level under way and its bot.
template <class Bot>
class LevelRun {
 public:
  explicit LevelRun(std::function<void(app::Session&)> start_level)
      : dir_(bench_dir()), start_level_(std::move(start_level)) {
    app::SessionOptions o;
    o.data_dir = dir_;
    o.fps = kFps;
    session_ = std::make_unique<app::Session>(o);
    session_->boot();
    session_->frames(10 * kFps);
    restart();
  }
  ~LevelRun() {
    bot_.reset();
    session_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  app::Session& session() { return *session_; }
  Bot& bot() { return *bot_; }
  std::int64_t runs() const { return runs_; }
  // Starts the level again once this run is over: the finish, or too long without it.
  void restart_when_over() {
    if (bot_->finished() || ++frames_this_run_ > kMaxFramesPerRun) restart();
  }

 private:
  void restart() {
    start_level_(*session_);
    bot_ = std::make_unique<Bot>(*session_->world());
    frames_this_run_ = 0;
    ++runs_;
  }

  std::filesystem::path dir_;
  std::function<void(app::Session&)> start_level_;
  std::unique_ptr<app::Session> session_;
  std::unique_ptr<Bot> bot_;
  int frames_this_run_ = 0;
  std::int64_t runs_ = 0;
};

// Seconds `fn` took.
template <class F>
double seconds_of(F&& fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `runs_counter` names the counter of how many runs the timing took ("drives", "rides").
template <class Bot>
void time_level_frames(benchmark::State& state, const std::function<void(app::Session&)>& start_level,
                       const char* runs_counter) {
  LevelRun<Bot> run(start_level);
  for (auto _ : state) {
    run.bot().step();
    // Timed by hand: pausing the benchmark's own timer twice a frame would cost more
    // than some of what is measured.
    state.SetIterationTime(seconds_of([&] { run.session().frames(1); }));
    run.restart_when_over();
  }
  // Game seconds simulated per real second: the frame rate the headless game keeps.
  state.counters["game_s_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / kFps, benchmark::Counter::kIsRate);
  state.counters[runs_counter] = static_cast<double>(run.runs());
}

// The bot's own step (its look at the level and its inputs) on the same kind of run.
template <class Bot>
void time_bot_steps(benchmark::State& state, const std::function<void(app::Session&)>& start_level) {
  LevelRun<Bot> run(start_level);
  for (auto _ : state) {
    state.SetIterationTime(seconds_of([&] { run.bot().step(); }));
    run.session().frames(1);
    run.restart_when_over();
  }
}

}  // namespace bench_levels
