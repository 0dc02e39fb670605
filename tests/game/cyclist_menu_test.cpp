// The cyclist's main-menu role: pedalling with the menu's bicycle and the ride loop
// that the "FinishMM" trigger closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bicycle_levels/Player.h"
#include "game/game_types.h"
#include "game/menu/GameMenu.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Does what the menu's ResetCyclePos does to the bicycle: stop it, put it back at the
// start point and hand the throttle back 2 s later.
void send_back(engine::Behaviour& caller, platform::BicycleController& bike, engine::GameObject* start) {
  bike.forward_acceleration = 0;
  bike.speed = 0;
  bike.brake = true;
  bike.activeControl = false;
  if (start) bike.transform().set_position_and_rotation(start->transform().position(), start->transform().rotation());
  caller.invoke("CycleAccOn", 2, [&bike] {
    bike.activeControl = true;
    bike.brake = false;
    bike.forward_acceleration = 1;
  });
}

// A rider whose call to the menu is caught here, with an optional stand-in reset.
class CountingPlayer : public game::Player {
 public:
  int resets = 0;
  engine::GameObject* start = nullptr;
  bool send_back_on_reset = false;

 protected:
  void reset_menu_cycle() override {
    ++resets;
    if (send_back_on_reset) send_back(*this, *ridden_bicycle(), start);
  }
};

// The menu's road in small: a start point, a bicycle there, and the finish 20 m ahead.
template <class Rider>
struct MenuRide {
  static constexpr float kFinishZ = 20;

  MenuRide() {
    game::register_types();
    start = &w->create_object("StartPointInMM");
    auto& finish = w->create_object("FinishMM");
    finish.set_tag("FinishMM");
    finish.transform().set_position({0, 0, kFinishZ});
    auto& gate = finish.add_component<engine::BoxCollider>();
    gate.is_trigger = true;
    gate.size = {4, 3, 1};

    bike_obj = &w->create_object("Cycle");
    auto& body = bike_obj->add_component<engine::Rigidbody>();
    body.set_kinematic(true);
    bike_obj->add_component<engine::BoxCollider>().size = {0.4f, 1.4f, 1.8f};
    bike = &bike_obj->add_component<platform::BicycleController>();
    bike->forward_speed_limit = 6;
    bike->forward_acceleration = 0;
    crank = &bike_obj->add_component<engine::Animator>();
    rider = &bike_obj->add_component<Rider>();
    rider->IsInMainMenu = true;
    rider->CrankAnim = engine::Ref<engine::Animator>(*crank);
  }
  // What the menu's start does to its cyclist.
  void start_ride() {
    rider->IsCycleMoving = true;
    bike->forward_acceleration = 1;
  }
  float z() const { return bike_obj->transform().position().z; }

  TestWorld w;
  engine::GameObject* start = nullptr;
  engine::GameObject* bike_obj = nullptr;
  platform::BicycleController* bike = nullptr;
  engine::Animator* crank = nullptr;
  Rider* rider = nullptr;
};

TEST(CyclistMenu, PedalsAtTheSpeedRatioOfTheBicycle) {
  MenuRide<game::Player> m;
  m.w.frames(1);
  EXPECT_TRUE(m.crank->get_bool("IsMoving")) << "pedalling is set up in the menu";
  EXPECT_EQ(m.crank->speed, 0) << "but still until the ride starts";
  EXPECT_EQ(game::Player::instance.get(), m.rider);

  m.start_ride();
  for (double t : {0.5, 1.0}) {
    m.w.run_for(t);
    SCOPED_TRACE(testing::Message() << "bicycle at " << m.bike->speed << " m/s");
    EXPECT_FLOAT_EQ(m.rider->speed, m.bike->speed / 6);
    EXPECT_FLOAT_EQ(m.crank->speed, m.rider->speed) << "in the menu the pace is the ratio itself";
  }

  m.bike->forward_speed_limit = 0;
  m.w.frames(2);
  EXPECT_EQ(m.rider->speed, 0) << "a bicycle without a limit reads as still, not as NaN";

  m.rider->CrankAnimOff();
  EXPECT_FALSE(m.crank->get_bool("IsMoving"));
  EXPECT_EQ(m.crank->speed, 0);
  m.bike->forward_speed_limit = 6;
  m.w.frames(5);
  EXPECT_EQ(m.crank->speed, 0) << "no pedalling once switched off";
}

TEST(CyclistMenu, AsksForTheResetOncePerEntryIntoTheFinish) {
  MenuRide<CountingPlayer> m;
  m.start_ride();
  m.w.run_for(2.0);
  EXPECT_EQ(m.rider->resets, 0) << "not there yet";
  while (m.rider->resets == 0 && m.z() < 40) m.w.frames(1);
  ASSERT_EQ(m.rider->resets, 1);
  EXPECT_NEAR(m.z(), MenuRide<CountingPlayer>::kFinishZ - 1.4f, 0.3f) << "at the gate, front wheel first";

  // Brought to a stop inside the gate: no second call while it stays there.
  m.bike->speed = 0;
  m.bike->brake = true;
  m.w.run_for(3.0);
  EXPECT_EQ(m.rider->resets, 1);

  // Out and back in again is a new entry.
  m.bike_obj->transform().set_position({0, 0, 10});
  m.w.frames(3);
  m.bike->brake = false;
  m.w.run_for(4.0);
  EXPECT_EQ(m.rider->resets, 2);

  // Other triggers are not the finish.
  m.bike_obj->transform().set_position({0, 0, 50});
  auto& other = m.w->create_object("coin");
  other.set_tag("coin");
  other.transform().set_position({0, 0, 55});
  other.add_component<engine::BoxCollider>().is_trigger = true;
  m.w.run_for(2.0);
  EXPECT_EQ(m.rider->resets, 2);
}

TEST(CyclistMenu, RidesTheSameStretchOverAndOver) {
  MenuRide<CountingPlayer> m;
  m.rider->start = m.start;
  m.rider->send_back_on_reset = true;
  m.start_ride();
  float furthest = 0, nearest = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    m.w.frames(1);
    furthest = std::max(furthest, m.z());
    nearest = std::min(nearest, m.z());
  }
  // Each lap: about 1 s speeding up, 18 m at 6 m/s, then 2 s waiting at the start.
  EXPECT_GE(m.rider->resets, 8);
  EXPECT_LE(m.rider->resets, 11);
  EXPECT_LT(furthest, MenuRide<CountingPlayer>::kFinishZ);
  EXPECT_GE(nearest, 0);
  EXPECT_TRUE(std::isfinite(m.rider->speed));
}

TEST(CyclistMenu, TheMenuStartsTheRideAndTheFinishSendsItBack) {
  MenuRide<game::Player> m;
  game::GameMenu* menu = nullptr;
  {
    engine::World::BuildScope scope(m.w.world());
    menu = &m.w->create_object("GameMenu").add_component<game::GameMenu>();
    menu->Cycle = engine::Ref<platform::BicycleController>(*m.bike);
    menu->StartPointInMM = m.start->ref();
  }
  // A second bicycle the menu could name: the pace follows the menu's, not the rider's own.
  auto& other_bike = m.w->create_object("OtherCycle").add_component<platform::BicycleController>();
  other_bike.forward_speed_limit = 10;
  other_bike.speed = 5;
  other_bike.activeControl = false;
  other_bike.coast_deceleration = 0;

  m.w.run_for(1.0);
  EXPECT_TRUE(m.rider->IsCycleMoving) << "started by the menu";
  EXPECT_GT(m.z(), 1);
  EXPECT_FLOAT_EQ(m.rider->speed, m.bike->speed / 6);
  menu->Cycle = engine::Ref<platform::BicycleController>(other_bike);
  m.w.frames(1);
  EXPECT_FLOAT_EQ(m.rider->speed, 0.5f);
  menu->Cycle = engine::Ref<platform::BicycleController>(*m.bike);

  float furthest = 0;
  int laps = 0;
  float last_z = m.z();
  for (int frame = 0; frame < 60 * 30; ++frame) {
    m.w.frames(1);
    furthest = std::max(furthest, m.z());
    if (m.z() < last_z - 5) ++laps;  // put back at the start
    last_z = m.z();
  }
  EXPECT_GE(laps, 3);
  EXPECT_LT(furthest, MenuRide<game::Player>::kFinishZ);
}

TEST(CyclistMenu, FinishWithoutAMenuIsReportedNotFatal) {
  MenuRide<game::Player> m;
  m.start_ride();
  m.w.run_for(6.0);
  EXPECT_TRUE(m.w.logged_part("no main menu")) << "the ride goes on past the finish";
  EXPECT_GT(m.z(), MenuRide<game::Player>::kFinishZ);
}

}  // namespace
