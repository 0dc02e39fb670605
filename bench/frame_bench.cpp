// What one frame of the loop costs with many live behaviours doing next to nothing:
// the engine's own overhead per behaviour per frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/test_world.h"

namespace {

class Counter final : public engine::Behaviour {
 public:
  void update() override { ++ticks; }
  std::int64_t ticks = 0;
};

void BM_Frame(benchmark::State& state) {
  testing_support::TestWorld w;
  const auto count = static_cast<int>(state.range(0));
  std::vector<Counter*> counters;
  counters.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) counters.push_back(&w->create_object("counter").add_component<Counter>());
  w.frames(1);  // starts run once, outside the measured frames

  for (auto _ : state) {
    w.clock().advance(1.0 / 60.0);
    w->frame();
  }

  std::int64_t ticks = 0;
  for (Counter* c : counters) ticks += c->ticks;
  benchmark::DoNotOptimize(ticks);
  if (ticks != (static_cast<std::int64_t>(state.iterations()) + 1) * count)
    state.SkipWithError("not every behaviour was updated once per frame");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
