// The parking-jam puzzle: the solver over every shipped level, and one physics step of
// the fullest car park with every car sliding.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "content/build_list.h"
#include "content/jam/jam_loader.h"
#include "content/jam/jam_solver.h"
#include "content/jam/jam_template.h"
#include "engine/core/world.h"
#include "game/parking_jam/PlayerControl.h"
#include "support/test_world.h"

namespace {

// All ten levels solved, one iteration each; items are levels.
void BM_JamSolveAll(benchmark::State& state) {
  std::vector<content::jam::JamLevel> levels;
  for (const auto& l : content::jam::shipped_jam_levels())
    if (l) levels.push_back(*l);
  for (auto _ : state)
    for (const auto& l : levels) benchmark::DoNotOptimize(content::jam::solve(l).moves.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(levels.size()));
}
BENCHMARK(BM_JamSolveAll)->Unit(benchmark::kMillisecond);

struct Start {
  game::PlayerControl* car;
  engine::Vec3 at;
};

// Every car set sliding forwards from where the level put it.
void slide_all(std::vector<Start>& cars) {
  for (Start& s : cars) {
    s.car->transform().set_position(s.at);
    s.car->InputDisable = false;
    s.car->moveAgain = false;
    s.car->notAgain = false;
    if (auto* p = s.car->path.get()) p->set_enabled(false);
    s.car->dir = 1;
    s.car->Swipe = true;
  }
}

// One 0.02 s frame (one physics step: every car's look-ahead ray and slide, the bodies
// synced, the contacts) of the level with the most cars. Every 10 steps the cars are put
// back and set sliding again outside the timing, so nearly all of them slide.
void BM_JamFullestLevelStep(benchmark::State& state) {
  content::register_types();
  const auto& levels = content::jam::shipped_jam_levels();
  const content::jam::JamLevel* fullest = nullptr;
  for (const auto& l : levels)
    if (l && (!fullest || l->cars.size() > fullest->cars.size())) fullest = &*l;
  if (!fullest) return state.SkipWithError("no level");
  testing_support::TestWorld w;
  engine::GameObject& root = w->instantiate(*content::jam::make_jam_template(*fullest, 0));
  w.frames(1, 0.02);
  std::vector<Start> cars;
  for (auto* c : w->find_objects_of_type<game::PlayerControl>()) cars.push_back({c, c->transform().position()});
  int step = 0;
  for (auto _ : state) {
    if (step++ % 10 == 0) {
      state.PauseTiming();
      slide_all(cars);
      state.ResumeTiming();
    }
    w.frames(1, 0.02);
  }
  benchmark::DoNotOptimize(root.child_count());
  state.counters["cars"] = static_cast<double>(cars.size());
}
BENCHMARK(BM_JamFullestLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
