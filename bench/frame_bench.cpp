// What one frame of the loop costs with many behaviours: the engine's own overhead per
// behaviour per frame.
//   BM_Frame/N              N active behaviours whose update bumps a counter
//   BM_IdleBehaviours/N     N active behaviours with no callbacks of their own
//   BM_InactiveBehaviours/N 1,000 counters as in BM_Frame/1000, plus N behaviours on
//                           inactive objects: against BM_Frame/1000 it shows what an
//                           inactive behaviour costs a frame (nothing, ideally)
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/test_world.h"

namespace {

class Counter final : public engine::Behaviour {
 public:
  void update() override { ++ticks; }
  std::int64_t ticks = 0;
};

class Idle final : public engine::Behaviour {};

void run_frames(benchmark::State& state, testing_support::TestWorld& w) {
  w.frames(1);  // starts run once, outside the measured frames
  for (auto _ : state) {
    w.clock().advance(1.0 / 60.0);
    w->frame();
  }
}

void BM_Frame(benchmark::State& state) {
  testing_support::TestWorld w;
  const auto count = static_cast<int>(state.range(0));
  std::vector<Counter*> counters;
  counters.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) counters.push_back(&w->create_object("counter").add_component<Counter>());
  run_frames(state, w);

  std::int64_t ticks = 0;
  for (Counter* c : counters) ticks += c->ticks;
  benchmark::DoNotOptimize(ticks);
  if (ticks != (static_cast<std::int64_t>(state.iterations()) + 1) * count)
    state.SkipWithError("not every behaviour was updated once per frame");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IdleBehaviours(benchmark::State& state) {
  testing_support::TestWorld w;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) w->create_object("idle").add_component<Idle>();
  run_frames(state, w);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_IdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InactiveBehaviours(benchmark::State& state) {
  testing_support::TestWorld w;
  for (int i = 0; i < 1000; ++i) w->create_object("counter").add_component<Counter>();
  const auto count = static_cast<int>(state.range(0));
  auto& holder = w->create_object("inactive");
  holder.set_active(false);
  for (int i = 0; i < count; ++i) w->create_object("idle", &holder).add_component<Counter>();
  run_frames(state, w);
}
BENCHMARK(BM_InactiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
