// What one physics step costs with many boxes on a ground box: the sync into Bullet,
// the simulation, the write-back and the event pass. The boxes are dropped again every
// few seconds of simulated time so the run mixes falling, landing and resting.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
  testing_support::TestWorld w;
  auto& ground = w->create_object("ground");
  ground.transform().set_position({0, -0.5f, 0});
  ground.add_component<engine::BoxCollider>().size = {100, 1, 100};

  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::Rigidbody*> boxes;
  std::vector<engine::Vec3> starts;
  for (int i = 0; i < count; ++i) {
    auto& o = w->create_object("box");
    engine::Vec3 at{static_cast<float>(i % 10) * 1.5f - 7, 1 + static_cast<float>(i / 100) * 1.2f,
                    static_cast<float>((i / 10) % 10) * 1.5f - 7};
    o.transform().set_position(at);
    o.add_component<engine::BoxCollider>();
    boxes.push_back(&o.add_component<engine::Rigidbody>());
    starts.push_back(at);
  }
  auto& physics = w->physics();
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 150 == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->transform().set_position(starts[i]);
        boxes[i]->transform().set_rotation({});
        boxes[i]->set_velocity({});
        boxes[i]->set_angular_velocity({});
      }
      state.ResumeTiming();
    }
    physics.step(0.02f);
  }
  float height = 0;
  for (auto* b : boxes) height += b->position().y;
  benchmark::DoNotOptimize(height);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
