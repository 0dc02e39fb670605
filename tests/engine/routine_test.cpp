/*
 * Checks when routines, which are coroutines owned by a behaviour, start, resume and end. Runner
 * writes a line to steps whenever one of its routines gets past a wait, so the tests read progress
 * from that list and leftovers from the world's routine count. A routine runs at once up to its
 * first wait, and after that only moves on while the TestWorld runs frames.
 */
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class Runner : public engine::Behaviour {
 public:
  std::vector<std::string> steps;
  bool flag = false;

  // Goes through the four kinds of wait in turn, so the last entry in steps tells which wait has
  // ended.
  engine::Routine frames_then_seconds() {
    steps.push_back("begin");
    co_await engine::next_frame();
    steps.push_back("frame " + std::to_string(world().time().frame_count()));
    co_await engine::wait_seconds(1.0);
    steps.push_back("game second");
    co_await engine::wait_real_seconds(1.0);
    steps.push_back("real second");
    co_await engine::wait_until([this] { return flag; });
    steps.push_back("flag");
  }
  // Never ends by itself, so steps stops growing only when something outside ends the routine.
  engine::Routine forever() {
    for (;;) {
      steps.push_back("tick");
      co_await engine::next_frame();
    }
  }
  // Makes its own object inactive while it is still running. "after" must never be written.
  engine::Routine deactivate_self() {
    steps.push_back("before");
    game_object().set_active(false);
    co_await engine::next_frame();
    steps.push_back("after");
  }
  // The wait comes first so that the exception is thrown while a frame resumes the routine, not
  // inside start_routine().
  engine::Routine throws() {
    co_await engine::next_frame();
    throw std::runtime_error("routine went wrong");
  }
  static void reflect(engine::TypeBuilder<Runner>& t) { t.op("forever", &Runner::forever); }
};

struct RoutineTest : ::testing::Test {
  RoutineTest() { engine::Registry::global().add<Runner>("RoutineTestRunner"); }
  TestWorld w;
  // Declared after w because its initialiser uses the world.
  Runner& r = w->create_object("r").add_component<Runner>();
};

TEST_F(RoutineTest, WaitsForAFrameGameTimeRealTimeAndACondition) {
  w->time().set_time_scale(0.5f);
  r.start_routine(r.frames_then_seconds());
  EXPECT_EQ(r.steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  w.frames(1);
  EXPECT_EQ(r.steps.back(), "frame 1");
  w.run_for(1.9);  // 0.95 game seconds
  EXPECT_EQ(r.steps.size(), 2u);
  // Brings the total to at least 2.1 real seconds, which at half speed is 1.05 game seconds and so
  // past the 1.0 waited for.
  w.run_for(0.2);
  EXPECT_EQ(r.steps.back(), "game second");
  w->time().set_time_scale(0);  // real time goes on
  w.run_for(1.05);
  EXPECT_EQ(r.steps.back(), "real second");
  // The flag is still false, so five more frames must add nothing to the four entries.
  w.frames(5);
  EXPECT_EQ(r.steps.size(), 4u);
  r.flag = true;
  w.frames(1);
  EXPECT_EQ(r.steps.back(), "flag");
  EXPECT_EQ(w->routines().count(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedNotWhenDisabled) {
  r.start_routine(r.forever());
  w.frames(2);
  r.set_enabled(false);
  w.frames(2);
  // One tick at the start, two before disabling and two after make 5.
  EXPECT_EQ(r.steps.size(), 5u) << "a disabled behaviour keeps its routines";
  r.game_object().set_active(false);
  w.frames(2);
  // Making the object active again does not bring the routine back: it was ended, not paused.
  r.game_object().set_active(true);
  w.frames(2);
  EXPECT_EQ(r.steps.size(), 5u);
  EXPECT_EQ(w->routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  r.start_routine(r.deactivate_self());
  w.frames(3);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"before"}));
  EXPECT_EQ(w->routines().count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  auto h = r.start_routine(r.forever());
  r.start_routine(r.forever());
  w.frames(1);
  r.stop_routine(h);
  w.frames(1);
  EXPECT_EQ(r.steps.size(), 5u);  // 2 at start, 2 on frame 1, 1 on frame 2
  r.stop_all_routines();
  w.frames(2);
  EXPECT_EQ(r.steps.size(), 5u);
}

TEST_F(RoutineTest, DiesWithItsObject) {
  r.start_routine(r.forever());
  w->destroy(r.game_object());
  w.frames(3);
  // The routine never returns by itself, so a count of 0 shows that destroying the object removed
  // it.
  EXPECT_EQ(w->routines().count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  r.game_object().set_active(false);
  EXPECT_FALSE(r.start_routine(r.forever()));
  EXPECT_TRUE(w.logged_part("inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  // Started before the healthy routine, so the exception comes up while another one is waiting its
  // turn.
  r.start_routine(r.throws());
  r.start_routine(r.forever());
  w.frames(3);
  EXPECT_TRUE(w.logged_part("routine went wrong"));
  EXPECT_EQ(w->routines().count(), 1u);
}

TEST_F(RoutineTest, StartsByRegisteredName) {
  r.start_routine("forever");
  w.frames(1);
  // One tick at the start and one on the frame.
  EXPECT_EQ(r.steps.size(), 2u);
}

}  // namespace

namespace {

TEST_F(RoutineTest, ARoutineStartedByNameStopsByItsHandle) {
  engine::RoutineHandle h = r.start_routine("forever");
  ASSERT_TRUE(h);
  EXPECT_TRUE(w->routines().running(h));
  w.frames(2);
  // Taken just before the stop, so any later tick would show as a difference.
  const std::size_t ticks = r.steps.size();
  r.stop_routine(h);
  EXPECT_FALSE(w->routines().running(h));
  w.frames(3);
  EXPECT_EQ(r.steps.size(), ticks);

  // An unknown name gives an empty handle and a log line instead of an exception.
  EXPECT_FALSE(r.start_routine("no_such_routine"));
  EXPECT_TRUE(w.logged_part("no such routine"));
}

}  // namespace
