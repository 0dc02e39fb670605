// What building a scene of 1,000 objects costs: objects, a small hierarchy, one
// behaviour each, and their awake and on_enable when the build ends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/test_world.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kPerGroup = 10;  // 100 groups of a parent and 9 children

class Marker final : public engine::Behaviour {
 public:
  void awake() override { ++awakened; }
  int awakened = 0;
};

void build_thousand(engine::World& world) {
  engine::GameObject* group = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    std::string name = "object" + std::to_string(i);
    engine::GameObject& o = (i % kPerGroup == 0) ? world.create_object(std::move(name))
                                                 : world.create_object(std::move(name), group);
    if (i % kPerGroup == 0) group = &o;
    o.transform().set_local_position({static_cast<float>(i % kPerGroup), 0.f, static_cast<float>(i / kPerGroup)});
    o.add_component<Marker>();
  }
}

std::size_t objects_in(engine::World& world) {
  std::size_t n = 0;
  world.for_each_object([&](engine::GameObject&) { return ++n, true; });
  return n;
}

// A first load into a fresh world: only the build is measured.
void BM_SceneBuild(benchmark::State& state) {
  std::size_t built = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<testing_support::TestWorld>();
    (*w)->set_build_list({{"Bench", build_thousand}});
    state.ResumeTiming();

    (*w)->load_scene_now(0);

    state.PauseTiming();
    built = objects_in(w->world());
    w.reset();
    state.ResumeTiming();
  }
  if (built != kObjects) state.SkipWithError("the scene did not hold 1,000 objects");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjects);
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

// Loading the same scene again: tearing the old 1,000 objects down and building anew,
// as a scene switch does.
void BM_SceneReload(benchmark::State& state) {
  testing_support::TestWorld w;
  w->set_build_list({{"Bench", build_thousand}});
  w->load_scene_now(0);
  for (auto _ : state) w->load_scene_now(0);
  if (objects_in(w.world()) != kObjects) state.SkipWithError("the scene did not hold 1,000 objects");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kObjects);
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMillisecond);

}  // namespace
