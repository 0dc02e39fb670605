// Trigger entry and exit, collision entry, and callbacks that change the scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using testing_support::TestWorld;
using Heard = std::vector<std::string>;

namespace {

// Builds small scenes, steps them 0.02 s at a time and compares what each Listener heard with an
// exact list of strings. The lists are compared whole, so a repeated, missing or misordered event
// fails a test just as a wrong name does. Bodies get into and out of triggers by velocity, by
// teleport, or by being switched off and on. The last tests look at who is told when colliders sit
// on child objects, and at callbacks that remove the other object in the middle of delivery.
constexpr double kStep = 0.02;

// Writes each callback down as a word plus the name of the other collider's object, in order of
// arrival.
class Listener : public engine::Behaviour {
 public:
  // Shared so a test can still read it after the object is gone.
  std::shared_ptr<Heard> journal = std::make_shared<Heard>();
  // Bound to *journal, so journal has to be declared first: members are initialised in declaration
  // order.
  Heard& heard = *journal;
  // Copies, so that a test can look at the contact data after the callback has returned.
  std::vector<Collision> hits;
  std::function<void(Collider&)> on_enter;

  void on_trigger_enter(Collider& other) override {
    heard.push_back("enter " + other.game_object().name());
    // Runs after the entry is written down, so the journal has it even if the hook destroys or
    // deactivates the other object.
    if (on_enter) on_enter(other);
  }
  void on_trigger_exit(Collider& other) override { heard.push_back("exit " + other.game_object().name()); }
  void on_collision_enter(const Collision& c) override {
    heard.push_back("hit " + c.game_object->name());
    hits.push_back(c);
  }
};

// Has no rigidbody and stays at the origin; the default size spans -1 to 1 on each axis.
GameObject& trigger_box(TestWorld& w, const std::string& name, Vec3 size = {2, 2, 2}) {
  auto& o = w->create_object(name);
  auto& box = o.add_component<BoxCollider>();
  box.size = size;
  box.is_trigger = true;
  return o;
}

// A ball that floats where it is put.
Rigidbody& ball(TestWorld& w, const std::string& name, Vec3 at) {
  auto& o = w->create_object(name);
  o.transform().set_position(at);
  o.add_component<SphereCollider>();
  auto& rb = o.add_component<Rigidbody>();
  rb.use_gravity = false;
  return rb;
}

GameObject& ground(TestWorld& w) {
  auto& g = w->create_object("ground");
  g.transform().set_position({0, -0.5f, 0});
  g.add_component<BoxCollider>().size = {20, 1, 20};
  return g;
}

TEST(PhysicsEvents, TriggerEntryOnceAndExitOnLeaving) {
  TestWorld w;
  auto& gate = trigger_box(w, "gate").add_component<Listener>();
  auto& rb = ball(w, "ball", {-5, 0, 0});
  auto& me = rb.game_object().add_component<Listener>();
  // The ball's radius is 0.5, so it touches the gate at x = -1.5 after about 0.7 s (step 35) and
  // is clear of it at x = 1.5 after about 1.3 s (step 65).
  rb.set_velocity({5, 0, 0});
  w.frames(50, kStep);  // 5 m: well inside
  EXPECT_EQ(gate.heard, (Heard{"enter ball"}));
  w.frames(100, kStep);
  EXPECT_EQ(gate.heard, (Heard{"enter ball", "exit ball"}));
  EXPECT_EQ(me.heard, (Heard{"enter gate", "exit gate"}));
}

TEST(PhysicsEvents, TriggersFollowTheShapeNotItsBox) {
  TestWorld w;
  auto& cube = trigger_box(w, "cube", {1, 1, 1}).add_component<Listener>();
  // The ball's box overlaps the cube's box, but the ball stays clear of the corner
  // (sqrt(3) * 0.35 = 0.61 from it, radius 0.5).
  auto& rb = ball(w, "ball", {0.85f, 0.85f, 0.85f});
  w.frames(10, kStep);
  EXPECT_TRUE(cube.heard.empty());
  rb.transform().set_position({0.6f, 0.6f, 0.6f});  // 0.17 from the corner
  w.frames(1, kStep);
  EXPECT_EQ(cube.heard, (Heard{"enter ball"}));
  // A single step must notice the exit, although the two bounding boxes still overlap here.
  rb.transform().set_position({0.85f, 0.85f, 0.85f});
  w.frames(1, kStep);
  EXPECT_EQ(cube.heard, (Heard{"enter ball", "exit ball"}));
}

TEST(PhysicsEvents, TeleportedAndKinematicBodiesEnterAndLeave) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
    TestWorld w;
    auto& gate = trigger_box(w, "gate").add_component<Listener>();
    auto& rb = ball(w, "ball", {-5, 0, 0});
    // In the kinematic round neither side is dynamic: the gate has no body and the ball moves only
    // through its transform.
    rb.set_kinematic(kinematic);
    w.frames(5, kStep);
    rb.transform().set_position({0, 0, 0});
    w.frames(1, kStep);
    EXPECT_EQ(gate.heard, (Heard{"enter ball"}));
    w.frames(5, kStep);
    rb.transform().set_position({5, 0, 0});
    w.frames(1, kStep);
    EXPECT_EQ(gate.heard, (Heard{"enter ball", "exit ball"}));
  }
}

TEST(PhysicsEvents, DisabledCollidersEndTheirPairsQuietly) {
  TestWorld w;
  auto& gate_object = trigger_box(w, "gate");
  auto& gate = gate_object.add_component<Listener>();
  auto& rb = ball(w, "ball", {0, 0, 0});
  auto& ball_collider = *rb.game_object().get_component<SphereCollider>();
  w.frames(1, kStep);
  ASSERT_EQ(gate.heard, (Heard{"enter ball"}));

  // Switching off either side drops the pair without an exit. Since the ball has not moved,
  // switching it on again counts as a new entry: one at the start, one after the collider's
  // return, one after the gate's. The three frames in between leave time for a stray exit to show
  // up.
  ball_collider.set_enabled(false);
  w.frames(3, kStep);
  ball_collider.set_enabled(true);
  w.frames(1, kStep);
  gate_object.set_active(false);
  w.frames(3, kStep);
  gate_object.set_active(true);
  w.frames(1, kStep);
  EXPECT_EQ(gate.heard, (Heard{"enter ball", "enter ball", "enter ball"}));
}

TEST(PhysicsEvents, SleepingBodyStaysInsideItsTrigger) {
  TestWorld w;
  ground(w);
  auto& zone = trigger_box(w, "zone", {4, 4, 4}).add_component<Listener>();
  auto& o = w->create_object("crate");
  o.transform().set_position({0, 1, 0});
  o.add_component<BoxCollider>();
  auto& rb = o.add_component<Rigidbody>();
  // 6 s, enough for the crate to drop 0.5 m and fall asleep. Its pair with the zone must outlive
  // that, with no exit and no second entry.
  w.frames(300, kStep);
  EXPECT_TRUE(rb.is_sleeping());
  EXPECT_EQ(zone.heard, (Heard{"enter crate"}));
  rb.transform().set_position({10, 1, 0});  // a teleport wakes it and it leaves
  w.frames(1, kStep);
  EXPECT_FALSE(rb.is_sleeping());
  EXPECT_EQ(zone.heard, (Heard{"enter crate", "exit crate"}));
}

TEST(PhysicsEvents, CollisionEntryReachesBothObjectsAndTheBodysObject) {
  TestWorld w;
  auto& floor = ground(w);
  auto& floor_heard = floor.add_component<Listener>();
  auto& car = w->create_object("car");
  car.transform().set_position({0, 2, 0});
  auto& rb = car.add_component<Rigidbody>();
  auto& car_heard = car.add_component<Listener>();
  // The collider sits on a child while the rigidbody is on the car, so the collider's object and
  // the body's object differ.
  auto& bumper = w->create_object("bumper", &car);
  auto& bumper_box = bumper.add_component<BoxCollider>();
  auto& bumper_heard = bumper.add_component<Listener>();
  w.frames(150, kStep);  // lands, bounces a little, settles

  // Both the bumper and the car that owns the body hear the hit, while the floor is told the name
  // of the collider's object, not the body's.
  EXPECT_EQ(car_heard.heard, (Heard{"hit ground"}));
  EXPECT_EQ(bumper_heard.heard, (Heard{"hit ground"}));
  EXPECT_EQ(floor_heard.heard, (Heard{"hit bumper"}));
  ASSERT_EQ(floor_heard.hits.size(), 1u);
  ASSERT_EQ(car_heard.hits.size(), 1u);
  const Collision& on_floor = floor_heard.hits[0];
  EXPECT_EQ(on_floor.collider, &bumper_box);
  EXPECT_EQ(on_floor.rigidbody, &rb);
  // The velocity is the other side's minus the listener's own: the floor sees the car coming down
  // (negative y), and the car sees the floor coming up by the same amount.
  EXPECT_LT(on_floor.relative_velocity.y, -5.f) << "the car came down at about 6 m/s";
  const Collision& on_car = car_heard.hits[0];
  EXPECT_EQ(on_car.collider, floor.get_component<BoxCollider>());
  EXPECT_EQ(on_car.rigidbody, nullptr);
  EXPECT_NEAR(on_car.relative_velocity.y, -on_floor.relative_velocity.y, 1e-5f);
  ASSERT_FALSE(on_car.contacts.empty());
  // The normal points from the other collider towards the listener, here up from the floor into
  // the car.
  EXPECT_TRUE(engine::near(on_car.contacts[0].normal, {0, 1, 0}, 1e-3f));
  EXPECT_NEAR(on_car.contacts[0].point.y, 0, 0.05f);
}

TEST(PhysicsEvents, TriggerRidingABodyTellsTheBodysObject) {
  TestWorld w;
  auto& wall = w->create_object("wall");
  wall.transform().set_position({5, 0, 0});
  wall.add_component<BoxCollider>();
  auto& wall_heard = wall.add_component<Listener>();
  auto& car = ball(w, "car", {0, 0, 0});
  auto& car_heard = car.game_object().add_component<Listener>();
  auto& sensor = w->create_object("sensor", &car.game_object());
  sensor.transform().set_local_position({2, 0, 0});
  auto& sensor_box = sensor.add_component<BoxCollider>();
  sensor_box.is_trigger = true;
  w.frames(2, kStep);
  EXPECT_TRUE(car_heard.heard.empty()) << "a body's own trigger does not see the body";
  car.set_velocity({2, 0, 0});
  w.frames(150, kStep);  // the sensor reaches the wall after 1 s, the ball after 2 s
  // The sensor's front face starts at x = 2.5 and the wall's at 4.5: 2 m at 2 m/s. The ball's
  // front starts at 0.5 and has 4 m to go. The car has no trigger of its own, yet it hears the
  // sensor's entry because its body carries the sensor.
  EXPECT_EQ(wall_heard.heard, (Heard{"enter sensor", "hit car"}));
  EXPECT_EQ(car_heard.heard, (Heard{"enter wall", "hit wall"}));
}

TEST(PhysicsEvents, CallbacksMayDestroyOrDeactivateTheOther) {
  TestWorld w;
  auto& gate = trigger_box(w, "gate").add_component<Listener>();
  // The two ways of removal differ: destroy leaves the object alive until the frame ends, while
  // set_active(false) silences it at once.
  gate.on_enter = [&](Collider& other) {
    if (other.game_object().name() == "doomed") w->destroy(other.game_object());
    if (other.game_object().name() == "hidden") other.game_object().set_active(false);
  };
  auto& doomed = ball(w, "doomed", {-5, 0, 0});
  auto& hidden = ball(w, "hidden", {-5, 3, 0});
  auto& hidden_heard = hidden.game_object().add_component<Listener>();
  // Copies the shared pointer, because the listener itself will be gone when the frame is over.
  auto doomed_heard = doomed.game_object().add_component<Listener>().journal;
  doomed.transform().set_position({0, 0, 0});
  // Both balls are moved in before the first step, so that their entries fall in the same one.
  hidden.transform().set_position({0, 0.2f, 0});
  w.frames(1, kStep);
  EXPECT_EQ(gate.heard, (Heard{"enter doomed", "enter hidden"}));
  EXPECT_EQ(*doomed_heard, (Heard{"enter gate"})) << "destroying waits for the end of the frame";
  EXPECT_TRUE(hidden_heard.heard.empty()) << "deactivated before its turn";
  w.frames(5, kStep);
  EXPECT_EQ(w->find("doomed"), nullptr);
  EXPECT_EQ(gate.heard, (Heard{"enter doomed", "enter hidden"})) << "no exits for either";
}

}  // namespace
