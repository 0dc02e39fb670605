/*
 * Checks delayed and repeating calls that a behaviour schedules on itself by operation name or
 * with a callback. Each test queues calls on a registered component that counts its runs, then
 * advances the world with run_for and compares the count. Delays are measured in game time, so the
 * time scale stretches or holds them.
 */
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class Caller : public engine::Behaviour {
 public:
  int calls = 0;
  std::vector<double> at;
  void Ping() {
    ++calls;
    at.push_back(world().time().time());
  }
  static void reflect(engine::TypeBuilder<Caller>& t) { t.op("Ping", &Caller::Ping); }
};

struct InvokeTest : ::testing::Test {
  // The operation name is looked up in the registry, so the type must be registered before a test
  // body calls invoke.
  InvokeTest() { engine::Registry::global().add<Caller>("InvokeTestCaller"); }
  TestWorld w;
  Caller& c = w->create_object("c").add_component<Caller>();
};

TEST_F(InvokeTest, OnceAfterTheDelayInGameTime) {
  w->time().set_time_scale(0.5f);
  c.invoke("Ping", 1.0f);
  EXPECT_TRUE(c.is_invoking("Ping"));
  EXPECT_TRUE(c.is_invoking());
  // At half scale 1.9 real seconds are 0.95 s of game time, and the next 0.2 s brings it to 1.05,
  // past the delay.
  w.run_for(1.9);
  EXPECT_EQ(c.calls, 0);
  w.run_for(0.2);
  EXPECT_EQ(c.calls, 1);
  EXPECT_FALSE(c.is_invoking("Ping"));
  w.run_for(3);
  EXPECT_EQ(c.calls, 1);
}

TEST_F(InvokeTest, RepeatingUntilCancelled) {
  c.invoke_repeating("Ping", 0.5f, 1.0f);
  // The fourth call would be due at 3.5, so stopping at 3.01 leaves a wide margin.
  w.run_for(3.01);
  EXPECT_EQ(c.calls, 3);  // 0.5, 1.5, 2.5
  c.cancel_invoke("Ping");
  EXPECT_FALSE(c.is_invoking("Ping"));
  w.run_for(3);
  EXPECT_EQ(c.calls, 3);
}

TEST_F(InvokeTest, CancelByNameLeavesOthers) {
  int other = 0;
  c.invoke("Ping", 1.0f);
  c.invoke("Other", 1.0f, [&] { ++other; });
  c.cancel_invoke("Ping");
  w.run_for(1.1);
  EXPECT_EQ(c.calls, 0);
  EXPECT_EQ(other, 1);
  c.invoke("Ping", 1.0f);
  c.invoke("Other", 1.0f, [&] { ++other; });
  c.cancel_invoke();
  w.run_for(1.1);
  EXPECT_EQ(c.calls, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(InvokeTest, KeepsRunningWhileInactiveAndDiesWithTheObject) {
  c.invoke("Ping", 0.5f);
  c.game_object().set_active(false);
  w.run_for(0.6);
  EXPECT_EQ(c.calls, 1) << "delayed calls keep running on inactive objects";
  c.game_object().set_active(true);
  c.invoke("Ping", 0.5f);
  w->destroy(c.game_object());
  w.frames(1);
  w.run_for(1);
  // Nothing to check on c any more: reaching here without a crash is the point,
  // and nothing was logged about it.
  EXPECT_FALSE(w.logged_part("exception"));
}

TEST_F(InvokeTest, UnknownOperationIsLoggedNotCalled) {
  c.invoke("NoSuchThing", 0.1f);
  // The name is checked when invoke is called: nothing is queued, and the log entry is there
  // before a frame has run.
  EXPECT_FALSE(c.is_invoking("NoSuchThing"));
  EXPECT_TRUE(w.logged_part("NoSuchThing"));
}

TEST_F(InvokeTest, ZeroScaleHoldsDelayedCalls) {
  c.invoke("Ping", 0.1f);
  w->time().set_time_scale(0);
  w.run_for(10);
  EXPECT_EQ(c.calls, 0);
}

}  // namespace
