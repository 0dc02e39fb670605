// What building a scene costs: objects, a small hierarchy (groups of a parent and 9
// children), one behaviour each, and their awake and on_enable when the build ends.
// BM_SceneBuild runs at 1k, 10k and 100k objects: the time per object stays the same
// when a build is linear in its objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/test_world.h"

namespace {

constexpr int kPerGroup = 10;
constexpr int kReloadObjects = 1000;

class Marker final : public engine::Behaviour {
 public:
  void awake() override { ++awakened; }
  int awakened = 0;
};

void build_objects(engine::World& world, int count) {
  engine::GameObject* group = nullptr;
  for (int i = 0; i < count; ++i) {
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
  const auto count = static_cast<int>(state.range(0));
  std::size_t built = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<testing_support::TestWorld>();
    (*w)->set_build_list({{"Bench", [count](engine::World& world) { build_objects(world, count); }}});
    state.ResumeTiming();

    (*w)->load_scene_now(0);

    state.PauseTiming();
    built = objects_in(w->world());
    w.reset();
    state.ResumeTiming();
  }
  if (built != static_cast<std::size_t>(count)) state.SkipWithError("the scene did not hold every object");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_SceneBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Loading the same scene again: tearing the old 1,000 objects down and building anew,
// as a scene switch does.
void BM_SceneReload(benchmark::State& state) {
  testing_support::TestWorld w;
  w->set_build_list({{"Bench", [](engine::World& world) { build_objects(world, kReloadObjects); }}});
  w->load_scene_now(0);
  for (auto _ : state) w->load_scene_now(0);
  if (objects_in(w.world()) != kReloadObjects) state.SkipWithError("the scene did not hold 1,000 objects");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kReloadObjects);
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMillisecond);

}  // namespace
