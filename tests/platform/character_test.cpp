// The walking hero's platform pieces: the on-screen stick, the drag area and the
// third-person character controller.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/character/Joystick.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/TouchField.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Checks the touch controls and the walking character through their public calls. The stick and
// the drag area are fed press, drag and release in canvas pixels and must turn them into values
// with up as positive, while the character is given its two inputs directly and is judged by where
// it walks and faces. Nothing here wires the controls to the character. The drag area and the walk
// need world frames to pass, whereas the stick and wanted_move() answer at once.
TEST(Joystick, FingerOffsetIsTheValueInsideTheUnitCircle) {
  TestWorld w;
  auto& stick = w->create_object("stick").add_component<platform::Joystick>();
  stick.handle_range = 100;
  struct Case {
    float dx, dy;  // canvas pixels, y down
    float h, v;
  };
  // Offsets are divided by the range of 100 and y is flipped. The last case gives (3, 3), which is
  // longer than 1 and is scaled back to the circle, so each axis reads sqrt(0.5) and not 1.
  for (Case c : {Case{50, 0, 0.5f, 0}, Case{0, -100, 0, 1}, Case{0, 40, 0, -0.4f}, Case{300, 0, 1, 0},
                 Case{300, -300, std::sqrt(0.5f), std::sqrt(0.5f)}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    stick.press(500, 500);
    stick.drag(500 + c.dx, 500 + c.dy);
    EXPECT_NEAR(stick.horizontal(), c.h, 1e-5f);
    EXPECT_NEAR(stick.vertical(), c.v, 1e-5f);
    stick.release();
    EXPECT_FLOAT_EQ(stick.horizontal(), 0);
    EXPECT_FLOAT_EQ(stick.vertical(), 0);
  }
  stick.drag(900, 500);
  EXPECT_FLOAT_EQ(stick.horizontal(), 0) << "no finger, no value";
  stick.set_value(NAN, 0.3f);
  // An axis that is not a number reads as 0 without spoiling the other one.
  EXPECT_FLOAT_EQ(stick.horizontal(), 0);
  EXPECT_FLOAT_EQ(stick.vertical(), 0.3f);
  stick.game_object().set_active(false);
  EXPECT_FLOAT_EQ(stick.vertical(), 0) << "a hidden stick lets go";
}

TEST(TouchField, ReportsTheDragOfTheFrameOnly) {
  TestWorld w;
  auto& field = w->create_object("field").add_component<platform::TouchField>();
  w.frames(1);
  field.press(100, 100);
  field.drag(130, 90);
  field.drag(150, 80);
  // Drags within one frame add up: 150 - 100 = 50 across, and 100 - 80 = 20 upwards.
  EXPECT_FLOAT_EQ(field.drag_x(), 50);
  EXPECT_FLOAT_EQ(field.drag_y(), 20);
  w.frames(1);
  EXPECT_FLOAT_EQ(field.drag_x(), 0);
  field.drag(140, 80);
  // Measured from the last finger position, 150, and not from the press at 100.
  EXPECT_FLOAT_EQ(field.drag_x(), -10);
  field.release();
  w.frames(1);
  field.drag(400, 80);
  EXPECT_FLOAT_EQ(field.drag_x(), 0);
}

TEST(ThirdPersonCharacter, WalksOnTheGroundAndFacesTheWay) {
  struct Case {
    float h, v;
    engine::Vec3 way;
    bool with_body;
  };
  for (Case c : {Case{0, 1, {0, 0, 1}, false}, Case{1, 0, {1, 0, 0}, false}, Case{0, -1, {0, 0, -1}, true},
                 Case{-1, 0, {-1, 0, 0}, true}}) {
    SCOPED_TRACE(testing::Message() << c.h << "," << c.v << (c.with_body ? " body" : ""));
    TestWorld w;
    auto& hero = w->create_object("hero");
    if (c.with_body) {
      hero.add_component<engine::CapsuleCollider>();
      hero.add_component<engine::Rigidbody>().use_gravity = false;
    }
    auto& walker = hero.add_component<platform::ThirdPersonCharacter>();
    walker.walk_speed = 3;
    // Fast enough for the turn to be over well within the second, so the facing check does not
    // depend on easing.
    walker.turn_speed = 10000;
    walker.horizontal = c.h;
    walker.vertical = c.v;
    w.run_for(1, 0.02);
    EXPECT_TRUE(engine::near(hero.transform().position(), c.way * 3, 0.15f));
    EXPECT_TRUE(engine::near(hero.transform().forward(), c.way, 1e-3f));
  }
}

TEST(ThirdPersonCharacter, InputsFollowTheViewHeading) {
  TestWorld w;
  auto& view = w->create_object("view");
  view.transform().set_euler_angles({20, 90, 0});  // looking along +x, tilted down
  auto& walker = w->create_object("hero").add_component<platform::ThirdPersonCharacter>();
  walker.view = view.ref();
  walker.vertical = 1;
  // The view's downward tilt must not shorten the move or push it into the ground: the heading
  // alone counts.
  EXPECT_TRUE(engine::near(walker.wanted_move(), {1, 0, 0}, 1e-4f));
  walker.vertical = 0;
  walker.horizontal = 1;
  // With the view looking along +x, its right-hand side is -z.
  EXPECT_TRUE(engine::near(walker.wanted_move(), {0, 0, -1}, 1e-4f));
  walker.vertical = 5;
  walker.horizontal = 5;
  // The raw input (5, 5) is about 7.07 long and must come out with length 1.
  EXPECT_NEAR(walker.wanted_move().length(), 1, 1e-4f) << "never faster than full input";
}

}  // namespace
