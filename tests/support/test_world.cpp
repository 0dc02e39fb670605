/*
 * Builds a world on its own clock and store, and steps it by hand, advancing the clock before each
 * frame.
 */
#include "support/test_world.h"

#include "engine/reflect/registry.h"

namespace testing_support {

TestWorld::TestWorld(std::uint32_t seed) {
  engine::console().set_output_enabled(true);
  engine::console().clear();
  engine::Registry::global().reset_statics();
  world_ = std::make_unique<engine::World>(clock_, prefs_, seed);
}

TestWorld::~TestWorld() { world_.reset(); }

void TestWorld::frames(int n, double dt) {
  for (int i = 0; i < n; ++i) {
    clock_.advance(dt);
    world_->frame();
  }
}

void TestWorld::run_for(double seconds, double dt) {
  int n = static_cast<int>(seconds / dt + 0.5);
  // Rounded to the nearest whole frame: 0.1 s at 0.03 runs 3.
  frames(n, dt);
}

}  // namespace testing_support
