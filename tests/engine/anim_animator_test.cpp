/*
 * Drives an Animator through a small state machine and checks its transitions, events, clocks and
 * access by name. The fixture builds the machine on an object that also carries a counting
 * behaviour, which receives the animation events. Tests set parameters or call play, advance the
 * world, then read the current state, the state time or the hit count. Parameters only take effect
 * as frames run, while play changes the state at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/reflect/registry.h"
#include "support/test_world.h"

using engine::Animator;
using engine::AnimatorTransition;
using engine::ConditionMode;
using testing_support::TestWorld;

namespace {

// Stands in for the game behaviour an animation event calls into.
class EventCounter : public engine::Behaviour {
 public:
  int hits = 0;
  std::function<void()> on_hit;
  void Hit() {
    ++hits;
    // Lets a test act while an event is being delivered, for example to change the animator's
    // state from inside it.
    if (on_hit) on_hit();
  }
  // Events name their operation as a string, so "Hit" must match the name used in the states'
  // event lists.
  static void reflect(engine::TypeBuilder<EventCounter>& t) { t.op("Hit", &EventCounter::Hit); }
};

struct AnimatorTest : ::testing::Test {
  // Registered before any machine is built, because events look up the receiver's operations by
  // its registered type.
  AnimatorTest() { engine::Registry::global().add<EventCounter>("AnimEventCounter"); }
  TestWorld w;

  // A small car-driver machine: Idle <-> Run by bool, Idle -> Jump by trigger, Jump
  // lands on its own, Idle -> Boost by a float, and Crash from anywhere.
  Animator& make(std::function<void(Animator&)> extra = {}, const char* name = "Driver") {
    // The scope lasts until the function returns, so it covers the whole set-up, including what
    // `extra` adds.
    engine::World::BuildScope scope(w.world());
    auto& obj = w->create_object(name);
    obj.add_component<EventCounter>();
    auto& a = obj.add_component<Animator>();
    a.add_state({"Idle", 1.f, true});
    a.add_state({"Run", 1.f, true});
    a.add_state({"Jump", 0.5f, false});
    a.add_state({"Land", 0.5f, false});
    a.add_state({"Boost", 1.f, true});
    a.add_state({"Crash", 1.f, false});
    a.add_transition({"Idle", "Run", {{"run", ConditionMode::If}}});
    a.add_transition({"Run", "Idle", {{"run", ConditionMode::IfNot}}});
    a.add_transition({"Idle", "Jump", {{"jump", ConditionMode::Trigger}}});
    // With no conditions and the last flag set, the transition waits for the state's end: Jump
    // gives way to Land after 0.5 s.
    a.add_transition({"Jump", "Land", {}, true});
    a.add_transition({"Land", "Idle", {}, true});
    a.add_transition({"Idle", "Boost", {{"speed", ConditionMode::Greater, 0.5f}}});
    // An empty source name means any state. Crash has two such ways in: a trigger that is used up,
    // and a bool that goes on holding.
    a.add_transition({"", "Crash", {{"crash", ConditionMode::Trigger}}});
    a.add_transition({"", "Crash", {{"wrecked", ConditionMode::If}}});
    a.default_state = "Idle";
    // Runs last, so a test can add its own states and replace the default state chosen above.
    if (extra) extra(a);
    return a;
  }
  EventCounter& counter(Animator& a) { return *a.get_component<EventCounter>(); }
};

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
  struct Step {
    std::function<void(Animator&)> act;
    double seconds;
    const char* state;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  auto nothing = [](Animator&) {};
  // Each step acts, runs its seconds and then expects its state. For the jump, the checks fall at
  // about 0.1, 0.4, 0.7 and 1.3 s: Jump ends near 0.5 and Land near 1.0, so they see Jump, Jump,
  // Land and Idle.
  const Case cases[] = {
      {"bool there and back",
       {{[](Animator& a) { a.set_bool("run", true); }, 0.1, "Run"},
        {nothing, 1.0, "Run"},
        {[](Animator& a) { a.set_bool("run", false); }, 0.1, "Idle"}}},
      {"float over the threshold only",
       {{[](Animator& a) { a.set_float("speed", 0.4f); }, 0.2, "Idle"},
        {[](Animator& a) { a.set_float("speed", 0.6f); }, 0.1, "Boost"}}},
      {"trigger jumps once, exit times land and return",
       {{[](Animator& a) { a.set_trigger("jump"); }, 0.1, "Jump"},
        {nothing, 0.3, "Jump"},
        {nothing, 0.3, "Land"},
        {nothing, 0.6, "Idle"},
        {nothing, 2.0, "Idle"}}},  // the trigger was used up: no second jump
      {"trigger waits while no transition takes it",
       {{[](Animator& a) { a.set_bool("run", true); }, 0.1, "Run"},
        {[](Animator& a) { a.set_trigger("jump"); }, 0.5, "Run"},
        {[](Animator& a) { a.set_bool("run", false); }, 0.1, "Jump"}}},
      {"any state",
       {{[](Animator& a) { a.set_bool("run", true); }, 0.1, "Run"},
        {[](Animator& a) { a.set_trigger("crash"); }, 0.1, "Crash"},
        {nothing, 3.0, "Crash"}}},
  };
  for (const Case& c : cases) {
    Animator& a = make();
    EXPECT_EQ(a.current_state(), "Idle") << c.what;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].act(a);
      w.run_for(c.steps[i].seconds);
      EXPECT_EQ(a.current_state(), c.steps[i].state) << c.what << ", step " << i;
    }
    // A transition that takes a trigger must clear it, or the machine would jump or crash again
    // later.
    EXPECT_FALSE(a.trigger_pending("jump")) << c.what;
    EXPECT_FALSE(a.trigger_pending("crash")) << c.what;
  }
}

TEST_F(AnimatorTest, NonLoopingStatesHoldAtTheirEnd) {
  Animator& a = make();
  a.set_bool("wrecked", true);  // holds all along: must not restart Crash every frame
  w.run_for(5);
  EXPECT_EQ(a.current_state(), "Crash");
  // The time stops at the state's length of 1 s, though the world ran for five.
  EXPECT_FLOAT_EQ(a.state_time(), 1.f);
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
  struct Case {
    float event_time, speed;
    bool loop;
    double seconds;
    int hits;
  };
  // A pass lasts 1 s divided by the speed, so 3 s at speed 2 give 6 passes and 6 hits. The runs
  // end well away from an event time, so one frame more or less does not change the count.
  const Case cases[] = {
      {0.5f, 1, true, 3.0, 3},   // at 0.5, 1.5, 2.5
      {0.5f, 2, true, 3.0, 6},   // twice as many passes
      {0.0f, 1, true, 2.5, 3},   // the start of every pass, the first included
      {1.0f, 1, true, 2.5, 2},   // the end of every pass
      {0.5f, 1, false, 4.0, 1},  // a held end does not repeat it
      {0.5f, 0, true, 4.0, 0},   // speed 0 stands still
  };
  for (const Case& c : cases) {
    Animator& a = make([&](Animator& m) {
      m.add_state({"Spin", 1.f, c.loop, {{c.event_time, "Hit"}}});
      m.default_state = "Spin";
      m.speed = c.speed;
    });
    w.run_for(c.seconds);
    EXPECT_EQ(counter(a).hits, c.hits) << "event at " << c.event_time << ", speed " << c.speed << ", loop " << c.loop;
  }
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedAndAJumpFromAnEventWins) {
  Animator& a = make([](Animator& m) {
    m.add_state({"Spin", 1.f, true, {{0.2f, "Nobody"}, {0.5f, "Hit"}, {0.6f, "Hit"}}});
    m.default_state = "Spin";
  });
  // Crash has no events of its own, so any hit after the first could only come from the state left
  // behind.
  counter(a).on_hit = [&] { a.play("Crash"); };
  w.run_for(1.0);
  EXPECT_TRUE(w.logged_part("AnimationEvent 'Nobody'"));
  EXPECT_EQ(a.current_state(), "Crash");
  EXPECT_EQ(counter(a).hits, 1);  // the later event of the old state was left behind
}

TEST_F(AnimatorTest, UnscaledTimeRunsWhileTheGameIsPaused) {
  Animator& scaled = make({}, "Scaled");
  Animator& unscaled = make([](Animator& m) { m.unscaled_time = true; }, "Unscaled");
  // Crash does not loop and lasts 1 s, so half a second neither wraps nor reaches the held end.
  scaled.play("Crash");
  unscaled.play("Crash");
  w->time().set_time_scale(0);
  w.run_for(0.5);
  EXPECT_FLOAT_EQ(scaled.state_time(), 0);
  // The tolerance is slightly more than one frame at 60 frames a second, about 0.017 s.
  EXPECT_NEAR(unscaled.state_time(), 0.5f, 0.02f);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndKeepsItsParameters) {
  Animator& a = make();
  a.set_bool("run", true);
  w.run_for(0.3);
  ASSERT_EQ(a.current_state(), "Run");
  float at = a.state_time();
  a.set_enabled(false);
  a.set_float("speed", 0.9f);
  // Crash can be entered from any state, so only the disabled animator keeps this from taking
  // effect during the next second.
  a.set_trigger("crash");
  w.run_for(1.0);
  EXPECT_EQ(a.current_state(), "Run");
  EXPECT_FLOAT_EQ(a.state_time(), at);
  a.set_enabled(true);  // comes back where it was, not in the default state
  EXPECT_EQ(a.current_state(), "Run");
  EXPECT_FLOAT_EQ(a.state_time(), at);
  EXPECT_TRUE(a.get_bool("run"));
  EXPECT_FLOAT_EQ(a.get_float("speed"), 0.9f);
  // One frame is enough for the waiting trigger. The speed of 0.9 does not compete with it, since
  // Boost is reached only from Idle.
  w.frames(1);
  EXPECT_EQ(a.current_state(), "Crash");  // the trigger set while it stood still
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownStatesAreLogged) {
  Animator& a = make();
  a.play("Run");
  EXPECT_EQ(a.current_state(), "Run");
  // play leaves the parameters alone; without this the next frames would take Run back to Idle,
  // because "run" is false.
  a.set_bool("run", true);
  w.run_for(0.5);
  a.play("Run");  // game code may ask every frame: it carries on
  EXPECT_GT(a.state_time(), 0.4f);
  // Giving a start time restarts the state even when it is already the current one.
  a.play("Run", 0.f);
  EXPECT_FLOAT_EQ(a.state_time(), 0);
  a.play("Fly");
  EXPECT_EQ(a.current_state(), "Run");
  EXPECT_TRUE(w.logged_part("no state 'Fly'"));
}

TEST_F(AnimatorTest, BadTransitionIsReportedOnceAndSkipped) {
  // The transition has no conditions, so it is open from the first frame in Idle and would be
  // tried on every later one.
  Animator& a = make([](Animator& m) { m.add_transition({"Idle", "Nowhere", {}}); });
  w.run_for(1.0);
  EXPECT_EQ(a.current_state(), "Idle");
  // Counts matching lines instead of looking for one, so that a report repeated each frame would
  // fail.
  std::size_t reports = 0;
  for (auto& line : engine::console().texts()) reports += line.find("'Nowhere'") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

TEST_F(AnimatorTest, ScriptsDriveItByName) {
  Animator& a = make();
  const auto* t = engine::Registry::global().find("Animator");
  ASSERT_TRUE(t);
  engine::Component* c = a.game_object().get_component("Animator");
  ASSERT_EQ(c, &a);
  EXPECT_EQ(t->field("current_state")->get(c), engine::Value(std::string("Idle")));
  // Writing this field works like play: the state has changed by the check below, with no frame
  // run in between.
  EXPECT_TRUE(t->field("current_state")->set(c, engine::Value(std::string("Boost"))));
  EXPECT_TRUE(t->field("speed")->set(c, engine::Value(2.f)));
  EXPECT_EQ(a.current_state(), "Boost");
  EXPECT_FLOAT_EQ(a.speed, 2.f);
}

}  // namespace
