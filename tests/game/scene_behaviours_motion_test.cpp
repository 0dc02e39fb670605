// Scene behaviours that move or turn objects.
#include <gtest/gtest.h>

#include "engine/math/quat.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "game/game_types.h"
#include "game/scene_behaviours/LookAtObject.h"
#include "game/scene_behaviours/ParentNull.h"
#include "game/scene_behaviours/SG_10FanRotate.h"
#include "game/scene_behaviours/SetFree.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct Motion : ::testing::Test {
  Motion() { game::register_types(); }
  TestWorld w;
};

// The speed is an angle per frame and is not scaled by the frame time: 2 degrees make 120 in a
// second at 60 frames but only 60 at 30 frames.
TEST(FanRotate, TurnsByAFixedAnglePerFrame) {
  game::register_types();
  using Axis = game::SG_10FanRotate::Axis;
  struct Case {
    Axis axis;
    engine::Vec3 unit;
    int fps;
    float degrees_after_one_second;
  };
  for (Case c : {Case{Axis::X, {1, 0, 0}, 60, 120}, Case{Axis::Y, {0, 1, 0}, 60, 120},
                 Case{Axis::Z, {0, 0, 1}, 60, 120}, Case{Axis::Y, {0, 1, 0}, 30, 60}}) {
    SCOPED_TRACE(testing::Message() << "axis " << static_cast<int>(c.axis) << " at " << c.fps << " fps");
    TestWorld w;
    auto& fan = w->create_object("fan");
    // Tilted, so a turn about the world axis would differ from one about its own.
    const engine::Quat tilt = engine::Quat::euler(30, 0, 0);
    fan.transform().set_rotation(tilt);
    auto& rot = fan.add_component<game::SG_10FanRotate>();
    rot.RotateAxis = c.axis;
    rot.speed = 2;
    w.frames(c.fps, 1.0 / c.fps);
    // With the turn on the right of the product it is taken about the fan's own tilted axis. The
    // tolerance allows for rounding that adds up over as many as 60 small turns.
    EXPECT_TRUE(engine::near(fan.transform().rotation(),
                             tilt * engine::Quat::axis_angle(c.unit, c.degrees_after_one_second), 0.05f));
  }
}

// The target goes two units along the world's z axis from the holder, from z 3 to z 5. An offset
// along the holder's own turned forward axis would change x as well.
TEST_F(Motion, ParentNullPlacesItsTargetAheadWithItsYaw) {
  auto& holder = w->create_object("holder");
  holder.transform().set_position({1, 2, 3});
  holder.transform().set_rotation(engine::Quat::euler(10, 45, 20));
  auto& rig = w->create_object("rig");
  // The turned rig tells local from world rotation: a yaw of 45 set in world space under a parent
  // turned by 90 would read as -45 locally.
  rig.transform().set_rotation(engine::Quat::euler(0, 90, 0));
  auto& target = w->create_object("TargetPos", &rig);
  holder.add_component<game::ParentNull>().TargetPos = target;
  w.frames(1);
  EXPECT_TRUE(engine::near(target.transform().position(), {1, 2, 5}));
  EXPECT_TRUE(engine::near(target.transform().local_rotation(), engine::Quat::euler(0, 45, 0)))
      << "the yaw is applied locally, pitch and roll dropped";
}

// Moves its target somewhere new during the frame updates.
class Mover : public engine::Behaviour {
 public:
  engine::GameObject* target = nullptr;
  // One unit along the world's z axis each frame, so a direction taken earlier in the same frame
  // is out of date.
  void update() override { target->transform().translate({0, 0, 1}, engine::Space::World); }
};

// After the first frame the target is at (5, 0, 1). A looker that turned during its own frame
// update would still face (5, 0, 0), so the turn has to come after the frame updates.
TEST_F(Motion, LookAtFacesWhereTheTargetEndedUpThisFrame) {
  auto& looker = w->create_object("looker");
  auto& target = w->create_object("Target");
  target.transform().set_position({5, 0, 0});
  looker.add_component<game::LookAtObject>().Target = target;
  // Created after the looker, so it moves the target after the looker's frame update.
  w->create_object("mover").add_component<Mover>().target = &target;
  for (int i = 0; i < 3; ++i) {
    w.frames(1);
    // Worked out after the frame has ended, from where both objects really are.
    engine::Vec3 to_target = (target.transform().position() - looker.transform().position()).normalized();
    EXPECT_TRUE(engine::near(looker.transform().forward(), to_target)) << "frame " << i;
  }
  w->destroy(target);
  w.frames(2);
  for (auto& line : engine::console().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Both children start frozen, so the test can tell that only the first one is detached and given
// back its freedom to move.
TEST_F(Motion, SetFreeReleasesOnlyTheFirstChild) {
  auto& parent = w->create_object("Parent");
  parent.transform().set_position({0, 3, 0});
  auto& first = w->create_object("first", &parent);
  // One unit to the side of a parent at height 3 is (1, 3, 0) in the world. That position must
  // survive the loss of the parent.
  first.transform().set_local_position({1, 0, 0});
  auto& body = first.add_component<engine::Rigidbody>();
  body.set_constraints(engine::kFreezeAll);
  auto& second = w->create_object("second", &parent);
  second.add_component<engine::Rigidbody>().set_constraints(engine::kFreezeAll);

  auto& trigger = w->create_object("trigger");
  // Hidden until Parent is set, because the release happens during activation and the checks below
  // follow it without a frame in between.
  trigger.set_active(false);
  trigger.add_component<game::SetFree>().Parent = parent;
  trigger.set_active(true);
  EXPECT_EQ(first.parent(), nullptr);
  EXPECT_TRUE(engine::near(first.transform().position(), {1, 3, 0})) << "stays where it was";
  EXPECT_EQ(body.constraints(), engine::kFreezeNone);
  EXPECT_EQ(second.parent(), &parent);
  EXPECT_EQ(second.get_component<engine::Rigidbody>()->constraints(), engine::kFreezeAll);

  // With no children left to free, showing it again does nothing.
  second.set_parent(nullptr);
  // Hiding comes first because showing an object that is already active is not a new activation.
  // The second one then meets a parent without children and must not log an error.
  trigger.set_active(false);
  trigger.set_active(true);
  EXPECT_EQ(parent.child_count(), 0u);
  for (auto& line : engine::console().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
