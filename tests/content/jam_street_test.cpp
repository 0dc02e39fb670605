// The street beyond a parking-jam exit: the taxi drives to its stand at the start, the
// arrow points at the way out, and a car crossing the exit road sends the bus off again
// and sounds the chime; anything else crossing does neither.
#include <gtest/gtest.h>

#include "content/build_list.h"
#include "content/jam/jam_loader.h"
#include "content/jam/jam_template.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/path/SplineMover.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct Street : ::testing::Test {
  Street() {
    content::register_types();
    const auto& levels = content::jam::shipped_jam_levels();
    EXPECT_TRUE(levels.at(1));
    tpl = content::jam::make_jam_template(*levels.at(1), 2);
    engine::World::BuildScope scope(w.world());
    root = &w->instantiate(*tpl);
  }
  GameObject& at(const std::string& path) {
    GameObject* o = root->find_child(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // A body of the puzzle's kind (kinematic, a trigger box) that drives over the exit
  // road's crossing.
  void drive_over_crossing(const char* tag) {
    GameObject* car = nullptr;
    {
      engine::World::BuildScope scope(w.world());
      car = &w->create_object("Crosser");
      car->set_tag(tag);
      auto& rb = car->add_component<engine::Rigidbody>();
      rb.use_gravity = false;
      rb.set_kinematic(true);
      auto& box = car->add_component<engine::BoxCollider>();
      box.size = {0.8f, 0.6f, 1.8f};
      box.is_trigger = true;
    }
    car->transform().set_position({0, -20, 0});
    w.frames(3);
    car->transform().set_position(at("ExitCrossing").transform().position());
    w.frames(3);
  }
  testing_support::TestWorld w;
  engine::TemplatePtr tpl;
  GameObject* root = nullptr;
};

TEST_F(Street, TheTaxiDrivesToItsStandAndTheArrowPointsTheWayOut) {
  w.run_for(12);
  EXPECT_LT(engine::distance(at("Street/Taxi").transform().position(), at("Street/TaxiStand").transform().position()),
            0.05f);
  const Vec3 arrow = at("ExitArrow").transform().position();
  const Vec3 way = (at("Exit").transform().position() - arrow).normalized();
  EXPECT_NEAR(engine::dot(at("ExitArrow").transform().forward(), way), 1, 1e-3f);
}

TEST_F(Street, ACarLeavingSendsTheBusOffAgainAndSoundsTheChime) {
  auto* bus = at("Street/Bus").get_component<platform::SplineMover>();
  auto* chime = at("ExitChime").get_component<engine::AudioSource>();
  ASSERT_TRUE(bus && chime);
  w.frames(2);
  EXPECT_FALSE(bus->playing());
  drive_over_crossing("Untagged");
  EXPECT_FALSE(bus->playing());
  EXPECT_EQ(chime->play_count(), 0);
  drive_over_crossing("Player");
  EXPECT_TRUE(bus->playing());
  EXPECT_EQ(chime->play_count(), 1);
  const Vec3 start = bus->points.front();
  EXPECT_LT(engine::distance(bus->transform().position(), start), 0.5f) << "it starts again from the start";
  w.run_for(20);
  EXPECT_TRUE(bus->at_end());
}

}  // namespace
