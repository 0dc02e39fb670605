// Building a car level: its file read and checked, then its track built into a world.
// The largest shipped level is the one a player waits for; the made-up levels of
// growing size show that the cost grows in step with the number of pieces.
#include <benchmark/benchmark.h>

#include <string>

#include "content/build_list.h"
#include "content/levels/json_reader.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_template.h"
#include "engine/physics/physics_world.h"
#include "support/test_world.h"

namespace {

using content::levels::LevelInfo;

const LevelInfo& largest_level() {
  const LevelInfo* best = nullptr;
  for (const LevelInfo& l : content::levels::all_levels())
    if (!best || l.pieces.size() > best->pieces.size()) best = &l;
  return *best;
}

// One level file of `n` pieces: a kilometre of road with a fail floor under it, and
// coins strewn along it.
std::string level_of(int n) {
  constexpr int kRoads = 10;
  std::string s = R"({"title": "Big", "pieces": [{"kind": "fail_zone", "at": [0, -14, 500], "size": [200, 4, 1100]})";
  for (int r = 0; r < kRoads; ++r)
    s += R"(, {"kind": "road", "at": [0, -0.25, )" + std::to_string(r * 100 + 50) + R"(], "size": [12, 0.5, 100]})";
  for (int i = 0; i < n - kRoads - 2; ++i)
    s += R"(, {"kind": "coin", "at": [)" + std::to_string(i % 9 - 4) + ", 0.9, " + std::to_string((i * 7919) % 1000) +
         "]}";
  s += R"(, {"kind": "finish", "at": [0, 2.5, 980]}], "route": [{"at": [0, 0, 10], "speed_kmh": 50},
          {"at": [0, 0, 995], "speed_kmh": 50}]})";
  return s;
}

// The track built and the first physics step taken: static pieces are paired with
// what moves only when the physics next looks (see engine/physics/broadphase.h), so a
// build without its first step would leave part of its cost out. Making the fresh
// world and dropping it afterwards are not timed.
void build(benchmark::State& state, testing_support::TestWorld& w, const LevelInfo& level) {
  auto tpl = content::levels::make_level_template(level);
  benchmark::DoNotOptimize(&w->instantiate(*tpl));
  w->physics().step(0.02f);
  state.PauseTiming();
}

template <class Parse>
void load_levels(benchmark::State& state, Parse parse) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      testing_support::TestWorld w;
      state.ResumeTiming();
      auto load = parse();
      if (!load.level) {
        state.SkipWithError(load.error.c_str());
        break;
      }
      build(state, w, *load.level);
    }
    state.ResumeTiming();
  }
}

void BM_LargestShippedLevelLoad(benchmark::State& state) {
  content::register_types();
  const LevelInfo& level = largest_level();
  std::string text;
  content::data::read_text_file(level.file, text);
  load_levels(state, [&] { return content::levels::parse_level(text, level.file, level.mode, level.index); });
  state.counters["pieces"] = static_cast<double>(level.pieces.size());
}
BENCHMARK(BM_LargestShippedLevelLoad)->Unit(benchmark::kMillisecond);

void BM_LevelOfPiecesLoad(benchmark::State& state) {
  content::register_types();
  const std::string text = level_of(static_cast<int>(state.range(0)));
  load_levels(state, [&] { return content::levels::parse_level(text, "mode0/level_01.json", 0, 0); });
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 100,000 pieces is the largest level the build must take in under 2 s.
BENCHMARK(BM_LevelOfPiecesLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
