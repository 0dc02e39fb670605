// A car level as the player has it: the whole game booted headless (the ad manager and
// the analytics SDK included), the "GamePlay" scene with the first stunt level, and the
// driver bot at the wheel. One iteration is one 1/60 s frame: physics steps, every
// component, the inputs the bot holds. The bot itself is the player's thumbs, not the
// game: its step runs outside the measured time (BM_DriverBotStep times it alone).
// When the bot reaches the finish (or gets nowhere for a long while) the level is loaded
// again outside the timing, so the run stays a drive.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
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

// A booted game driving stunt level 1, the bot at the wheel, for the benchmarks below.
class Drive {
 public:
  Drive() : dir_(bench_dir()) {
    app::SessionOptions o;
    o.data_dir = dir_;
    o.fps = kFps;
    session_ = std::make_unique<app::Session>(o);
    session_->boot();
    session_->frames(10 * kFps);
    restart();
  }
  ~Drive() {
    bot_.reset();
    session_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  app::Session& session() { return *session_; }
  app::bot::DriverBot& bot() { return *bot_; }
  std::int64_t drives() const { return drives_; }
  // True when this drive is over: the finish, or too long without getting there.
  bool over() { return bot_->finished() || ++frames_this_drive_ > kMaxFramesPerDrive; }
  void restart() {
    start_level(*session_);
    bot_ = std::make_unique<app::bot::DriverBot>(*session_->world());
    frames_this_drive_ = 0;
    ++drives_;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Session> session_;
  std::unique_ptr<app::bot::DriverBot> bot_;
  int frames_this_drive_ = 0;
  std::int64_t drives_ = 0;
};

void BM_CarLevelFrame(benchmark::State& state) {
  Drive drive;
  for (auto _ : state) {
    drive.bot().step();
    // Only the game's frame is timed, by hand: pausing the benchmark's own timer twice
    // a frame would cost more than some of what is measured.
    const auto start = std::chrono::steady_clock::now();
    drive.session().frames(1);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (drive.over()) drive.restart();
  }
  // Game seconds simulated per real second: the frame rate the headless game keeps.
  state.counters["game_s_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / kFps, benchmark::Counter::kIsRate);
  state.counters["drives"] = static_cast<double>(drive.drives());
}
BENCHMARK(BM_CarLevelFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The driver bot's own step (its look at the level and its inputs), on the same drive.
void BM_DriverBotStep(benchmark::State& state) {
  Drive drive;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    drive.bot().step();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    drive.session().frames(1);
    if (drive.over()) drive.restart();
  }
}
BENCHMARK(BM_DriverBotStep)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
