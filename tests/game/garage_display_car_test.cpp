// The menu's display car: the path mover's steady drive and stop at the end, and the
// trigger at the end of the road sending it back to the start.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/game_types.h"
#include "game/garage/ResetMenuCar.h"
#include "platform/path/SplineMover.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct DisplayCar : ::testing::Test {
  DisplayCar() {
    game::register_types();
    auto& car = w->create_object("car");
    car.add_component<engine::Rigidbody>().set_kinematic(true);
    car.add_component<engine::BoxCollider>().size = {1, 1, 1};
    mover = &car.add_component<platform::SplineMover>();
    mover->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    mover->speed = 10;
  }
  engine::Vec3 at() const { return mover->transform().position(); }

  TestWorld w;
  platform::SplineMover* mover = nullptr;
};

TEST_F(DisplayCar, DrivesThePathAtItsSpeedAndStopsAtTheEnd) {
  mover->ResetToStart();
  mover->Play();
  w.run_for(0.5);
  EXPECT_NEAR(at().x, 5, 0.2);
  w.run_for(1.0);  // round the corner
  EXPECT_NEAR(at().x, 10, 1e-4);
  EXPECT_NEAR(at().z, 5, 0.2);
  w.run_for(2);
  EXPECT_TRUE(mover->at_end());
  EXPECT_NEAR(at().z, 10, 1e-4);
  mover->ResetToStart();
  EXPECT_FALSE(mover->playing());
  EXPECT_NEAR(at().x, 0, 1e-4);
}

TEST_F(DisplayCar, TheTriggerAtTheEndStartsItAgain) {
  auto& end = w->create_object("end");
  end.set_active(false);
  end.transform().set_position({10, 0, 10});
  auto& box = end.add_component<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = {2, 2, 2};
  end.add_component<game::ResetMenuCar>().Car = engine::Ref<platform::SplineMover>(*mover);
  end.set_active(true);  // shown: the car starts at once
  EXPECT_TRUE(mover->playing());
  w.run_for(2.2);
  EXPECT_TRUE(w.logged("Restart"));
  EXPECT_TRUE(mover->playing());
  EXPECT_LT(at().x, 5);  // back at the start, driving again
}

}  // namespace
