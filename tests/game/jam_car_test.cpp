// The parking-jam car: which way a swipe sends it, who moves at the end of a swipe, the
// back-off nudge and its guard, and the giving way of cars on the lane.
#include <gtest/gtest.h>

#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/game_types.h"
#include "game/parking_jam/PlayerControl.h"
#include "game/parking_jam/TouchController.h"
#include "platform/path/PathAgent.h"
#include "platform/touch/SwipeGestures.h"
#include "support/test_world.h"

using game::PlayerControl;
using platform::SwipeDirection;
using testing_support::TestWorld;

namespace {

// Puts puzzle cars into a small world and checks how swipes, contacts and the exit lane change
// their movement. Control runs from a finger on the screen through the gesture library to the
// touched car, whose `dir` and `Swipe` then make it slide. Several tests skip the finger and set
// those two fields directly. A car's facing is held both in its flags and in its rotation, and
// car() sets the two together from one Facing value.
enum class Facing { Right, Left, Up, Down };

// Three flags hold four facings: Left is Horizontal without `right`, and Down is neither
// Horizontal nor `up`.
void face(PlayerControl& c, Facing f) {
  c.Horizontal = f == Facing::Right || f == Facing::Left;
  c.right = f == Facing::Right;
  c.up = f == Facing::Up;
}

struct Rig : ::testing::Test {
  Rig() { game::register_types(); }
  TestWorld w;

  // A car of the puzzle: a kinematic trigger box tagged "Player" facing `f`, at `at`.
  PlayerControl& car(const std::string& name, Facing f, engine::Vec3 at, float length = 1.8f) {
    // The components wake when this scope ends, after the box, the tag and the facing flags are in
    // place.
    engine::World::BuildScope scope(w.world());
    engine::GameObject& o = w->create_object(name);
    o.set_tag("Player");
    o.transform().set_position(at);
    // Yaw turns the car's forward axis from +z (0) to +x (90), -z (180) and -x (270), matching Up,
    // Right, Down and Left.
    float yaw = f == Facing::Up ? 0 : f == Facing::Right ? 90 : f == Facing::Down ? 180 : 270;
    o.transform().set_rotation(engine::Quat::euler(0, yaw, 0));
    auto& rb = o.add_component<engine::Rigidbody>();
    rb.use_gravity = false;
    rb.set_kinematic(true);
    auto& box = o.add_component<engine::BoxCollider>();
    // The length lies along the car's own z axis, so it follows the facing after rotation.
    box.size = {0.8f, 0.6f, length};
    box.is_trigger = true;
    // Off at first, so the car is not driven along a route; the lane test enables it once a route
    // is set.
    o.add_component<platform::PathAgent>().set_enabled(false);
    auto& c = o.add_component<PlayerControl>();
    face(c, f);
    return c;
  }

  // The gesture library and a camera straight above the origin looking down, screen up
  // being +z.
  void input() {
    engine::World::BuildScope scope(w.world());
    w->create_object("SwipeGestures").add_component<platform::SwipeGestures>();
    engine::GameObject& cam = w->create_object("Camera");
    cam.add_component<engine::Camera>();
    cam.transform().set_position({0, 20, 0});
    cam.transform().set_rotation(engine::Quat::euler(90, 0, 0));
  }

  // Draws a drag as a finger would: a press, four equal moves and a release, each with a frame of
  // its own so that it can be noticed. Screen y grows downward, so an upward swipe has y1 below
  // y0; a 200 pixel swipe moves 50 pixels a frame.
  void swipe(float x0, float y0, float x1, float y1) {
    auto& screen = platform::TouchScreen::of(w.world());
    screen.press({x0, y0});
    w.frames(1);
    for (int i = 1; i <= 4; ++i) {
      screen.move({x0 + (x1 - x0) * i / 4.f, y0 + (y1 - y0) * i / 4.f});
      w.frames(1);
    }
    screen.release();
    w.frames(1);
  }
};

TEST_F(Rig, EachSwipeDirectionMovesACarOnlyAlongItsOwnAxis) {
  using D = SwipeDirection;
  struct Case {
    Facing f;
    D swipe;
    int dir;
  };
  // The result is 1 along the facing, -1 against it and 0 across it. A car facing Left thus gets 1
  // from a left swipe.
  const Case cases[] = {
      {Facing::Right, D::Right, 1}, {Facing::Right, D::Left, -1}, {Facing::Right, D::Up, 0},
      {Facing::Right, D::Down, 0},  {Facing::Left, D::Left, 1},   {Facing::Left, D::Right, -1},
      {Facing::Left, D::Up, 0},     {Facing::Up, D::Up, 1},       {Facing::Up, D::Down, -1},
      {Facing::Up, D::Left, 0},     {Facing::Up, D::Right, 0},    {Facing::Down, D::Down, 1},
      {Facing::Down, D::Up, -1},    {Facing::Down, D::Other, 0},  {Facing::Down, D::None, 0},
  };
  // Only the flags change from case to case; the car's rotation stays at yaw 0.
  PlayerControl& c = car("Car", Facing::Up, {});
  for (const Case& k : cases) {
    face(c, k.f);
    EXPECT_EQ(c.dir_for(k.swipe), k.dir) << static_cast<int>(k.f) << " " << static_cast<int>(k.swipe);
    // A direction the car does not take leaves `dir` as it was.
    c.dir = 7;
    c.on_swipe(k.swipe);
    EXPECT_EQ(c.dir, k.dir == 0 ? 7 : k.dir);
  }
}

TEST(JamGestures, TheLongerAxisOfADragNamesTheSwipe) {
  using D = SwipeDirection;
  struct Case {
    float dx, dy;
    D want;
  };
  // With the threshold at 40, (20, 10) is too short, and (50, 50) has no longer axis, so both name
  // nothing. A negative y is Up, because screen y grows downward.
  const Case cases[] = {{50, 0, D::Right}, {-50, 10, D::Left}, {10, -60, D::Up}, {0, 60, D::Down},
                        {20, 10, D::None}, {50, 50, D::None}};
  for (const Case& c : cases) EXPECT_EQ(platform::SwipeGestures::direction_of(c.dx, c.dy, 40), c.want) << c.dx << "," << c.dy;
}

TEST_F(Rig, OnlyTheTouchedCarMovesAndTheOthersForgetTheSwipe) {
  input();
  PlayerControl& a = car("A", Facing::Up, {0, 0.3f, 0});
  PlayerControl& b = car("B", Facing::Up, {3, 0.3f, 0});
  // Lets the cars' first frame pass before the swipe, since that frame clears `dir`.
  w.frames(2);
  float x = 0, y = 0;
  // Finds the pixel over car A, so that the press lands on it and misses B, 3 units to the side.
  ASSERT_TRUE(engine::Camera::main(w.world())->world_to_screen_point({0, 0.3f, 0}, 1920, 1080, x, y));
  swipe(x, y, x, y - 200);
  EXPECT_TRUE(a.Swipe);
  EXPECT_EQ(a.dir, 1);
  EXPECT_FALSE(b.Swipe);
  EXPECT_EQ(b.dir, 0);
  // At 6 units a second, half a second covers 3 units; the bound of 2.5 leaves some slack.
  w.frames(30);
  EXPECT_GT(a.transform().position().z, 2.5f) << "half a second at 6 units a second";
  EXPECT_FLOAT_EQ(b.transform().position().z, 0);

  // On empty ground: nobody moves, everybody forgets.
  swipe(100, 100, 100, 300);
  EXPECT_EQ(b.dir, 0);
  EXPECT_FALSE(b.Swipe);
}

TEST_F(Rig, TheNudgeBacksOffAgainstTheWayOfTravelAtMostOnceInHalfASecond) {
  struct Case {
    Facing f;
    int dir;
    engine::Vec3 moved;
  };
  // The nudge is 0.2 against facing times `dir`. Down with 1 travels toward -z and so moves by
  // +0.2 in z; Up with -1 travels the same way and gets the same nudge.
  const Case cases[] = {{Facing::Up, 1, {0, 0, -0.2f}},    {Facing::Up, -1, {0, 0, 0.2f}},
                        {Facing::Down, 1, {0, 0, 0.2f}},   {Facing::Right, 1, {-0.2f, 0, 0}},
                        {Facing::Left, 1, {0.2f, 0, 0}},   {Facing::Left, -1, {-0.2f, 0, 0}}};
  int n = 0;
  for (const Case& k : cases) {
    ++n;
    // Cars stand 3 apart, more than their 1.8 length, so no contact disturbs the measured
    // positions.
    PlayerControl& c = car("Car" + std::to_string(n), k.f, {static_cast<float>(n) * 3, 0, 0});
    w.frames(1);  // its first frame clears `dir`
    c.dir = k.dir;
    const engine::Vec3 from = c.transform().position();
    c.VehicleBack();
    EXPECT_TRUE(engine::near(c.transform().position(), from + k.moved)) << n;
    c.VehicleBack();
    EXPECT_TRUE(engine::near(c.transform().position(), from + k.moved)) << n << ": the guard holds the second nudge";
    // Just past the half second, when the guard has to be open again.
    w.run_for(0.55);
    EXPECT_FALSE(c.notAgain);
    c.VehicleBack();
    EXPECT_TRUE(engine::near(c.transform().position(), from + k.moved * 2)) << n;
  }
  EXPECT_TRUE(w.logged("Right wali Car"));
}

TEST_F(Rig, ACarSlidingIntoAParkedCarStopsForGoodAndIsNudgedBack) {
  PlayerControl& a = car("A", Facing::Up, {0, 0.3f, 0});
  // The centres are 3 apart and both boxes are 1.8 long, so they meet once A has gone 1.2. The
  // nudge of 0.2 then leaves A near 1.0.
  PlayerControl& b = car("B", Facing::Up, {0, 0.3f, 3});
  // The animator belongs to B, the car that is hit, and not to the one that was moving.
  auto& shake = b.game_object().add_component<engine::Animator>();
  b.CarAnim = engine::Ref<engine::Animator>(&shake);
  w.frames(2);
  a.dir = 1;
  a.Swipe = true;
  w.run_for(1);
  EXPECT_FALSE(a.Swipe);
  EXPECT_FALSE(a.moveAgain);
  // Touching at 1.2 apart, then 0.2 back.
  EXPECT_NEAR(a.transform().position().z, 1.0f, 0.15f);
  EXPECT_TRUE(shake.trigger_pending("hit"));
  w.run_for(3);
  EXPECT_FALSE(a.Swipe) << "it does not start again by itself";
}

TEST_F(Rig, OnTheLaneTheCarFartherFromTheExitGivesWayForASecond) {
  // Puts a car in the state of one that has left the puzzle: input off, still moving, and driven
  // by its path agent. The agent is enabled last, once its route and speed are set.
  auto on_lane = [&](const char* name, float z, float speed) -> PlayerControl& {
    PlayerControl& c = car(name, Facing::Up, {0, 0.3f, z});
    auto* agent = c.game_object().get_component<platform::PathAgent>();
    agent->exit_route = {{0, 0.3f, 40}};
    agent->speed = speed;
    c.InputDisable = true;
    c.Swipe = true;
    agent->set_enabled(true);
    return c;
  };
  PlayerControl& behind = on_lane("Behind", 0, 6);
  // A gap of 2.5 less the box length of 1.8 leaves 0.7, which closes at up to 5 units a second.
  // The exit is at z = 40, so the car at 0 is the farther one and must wait.
  PlayerControl& ahead = on_lane("Ahead", 2.5f, 1);
  w.frames(2);
  // Ends on the frame in which the car stops, so the waiting time below is measured from there.
  // The limit of 180 frames keeps a failure from looping forever.
  for (int i = 0; i < 180 && behind.Swipe; ++i) w.frames(1);
  ASSERT_FALSE(behind.Swipe) << "the car behind caught up and stopped";
  EXPECT_FALSE(behind.path->enabled());
  EXPECT_TRUE(ahead.path->enabled()) << "the car ahead drives on";
  float stopped_at = behind.transform().position().z;
  // Checks at 0.9 s and 1.1 s bracket the one second wait.
  w.run_for(0.9);
  EXPECT_FLOAT_EQ(behind.transform().position().z, stopped_at);
  w.run_for(0.2);
  EXPECT_TRUE(behind.path->enabled()) << "going again after a second";
  EXPECT_TRUE(w.logged("Path Enable"));
}

TEST_F(Rig, ATouchDragOfFiftyPixelsInAFrameMovesByFive) {
  auto& touch = w->create_object("Touch").add_component<game::TouchController>();
  std::vector<std::string> heard;
  // The three listeners write to one list, so the final comparison checks the order and the number
  // of events as well as their values.
  touch.EventTouchStarted.push_back([&](engine::Vec3 p) { heard.push_back("start " + std::to_string(int(p.x))); });
  touch.EventTouchMoved.push_back([&](engine::Vec3 d) { heard.push_back("move " + std::to_string(d.x)); });
  touch.EventTouchReleased.push_back([&] { heard.push_back("release"); });
  auto& screen = platform::TouchScreen::of(w.world());
  w.frames(1);
  screen.press({100, 300});
  w.frames(1);
  // One move of 50 pixels within one frame is reported as a tenth of that, 5; std::to_string
  // prints it with six decimals.
  screen.move({150, 300});
  w.frames(1);
  screen.release();
  w.frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"start 100", "move 5.000000", "release"}));
  EXPECT_TRUE(touch.FirstClick);
}

}  // namespace
