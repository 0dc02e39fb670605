// The lane agent of the parking-jam cars: where a car joins the lane when it drives out
// of the car park near a corner.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/quat.h"
#include "platform/path/PathAgent.h"
#include "support/test_world.h"

using engine::Vec3;
using testing_support::TestWorld;

namespace {

// A 6 x 6 park centred on the origin with its lane 1.5 out (z up the screen), the exit
// at the top. The car's centre is where a long car stands when its nose meets the
// border: still over the park's last cells, next to the corner.
struct Case {
  const char* what;
  Vec3 at;
  float yaw;
  Vec3 entry;  // where it must join the lane
};

TEST(PathAgent, ACarJoinsTheLaneStraightAheadNotRoundTheCorner) {
  const float x = 4.5f, z = 4.5f;
  const std::vector<Vec3> loop = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {0, 0, z}, {-x, 0, z}};
  const Case cases[] = {
      {"up the right column", {2.5f, 0.3f, 2.0f}, 0, {2.5f, 0.3f, z}},
      {"down the right column", {2.5f, 0.3f, -2.0f}, 180, {2.5f, 0.3f, -z}},
      {"right along the top row", {2.0f, 0.3f, 2.5f}, 90, {x, 0.3f, 2.5f}},
      {"left along the bottom row", {-2.0f, 0.3f, -2.5f}, 270, {-x, 0.3f, -2.5f}},
  };
  for (const Case& k : cases) {
    TestWorld w;
    platform::PathAgent* made = nullptr;
    {
      engine::World::BuildScope scope(w.world());
      auto& o = w->create_object("Car");
      o.transform().set_position(k.at);
      o.transform().set_rotation(engine::Quat::euler(0, k.yaw, 0));
      made = &o.add_component<platform::PathAgent>();
      made->lane = loop;
      made->exit_index = 3;
      made->exit_route = {{0, 0, z + 2}};
      made->join_ahead = true;
      made->set_enabled(false);  // the lane border switches it on
    }
    platform::PathAgent& agent = *made;
    engine::GameObject& car = agent.game_object();
    w.frames(1);
    agent.set_enabled(true);
    ASSERT_FALSE(agent.path().empty()) << k.what;
    EXPECT_NEAR(engine::distance(agent.path().front(), k.entry), 0, 1e-4f) << k.what;
    // Driven to the end, it never cuts across the park on its way.
    for (int i = 0; i < 600 && !agent.arrived(); ++i) {
      w.frames(1);
      const Vec3 p = car.transform().position();
      const bool over_park = std::fabs(p.x) < 3 && std::fabs(p.z) < 3;
      const bool on_its_own_line = std::fabs(p.x - k.at.x) < 1e-3f || std::fabs(p.z - k.at.z) < 1e-3f;
      ASSERT_TRUE(!over_park || on_its_own_line) << k.what << " at " << p.x << ", " << p.z;
    }
    EXPECT_TRUE(agent.arrived()) << k.what;
  }
}

}  // namespace
