// The timeline player: a named clip of a length on game time, its playback speed and
// its signals.
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "platform/timeline/TimelinePlayer.h"
#include "support/test_world.h"

namespace {

// Plays a timeline on simulated game time and checks its clock, its playing state and the signals
// it sends. A small probe component counts calls to an operation that the timeline's signals name,
// which works because both types are put in the type registry first. The fixture sets up player
// and probe on a hidden object. Showing that object starts the clip, and the tests then let the
// world run and compare.
class SignalProbe : public engine::Behaviour {
 public:
  int count = 0;
  void ping() { ++count; }
  static void reflect(engine::TypeBuilder<SignalProbe>& t) { t.op("ping", &SignalProbe::ping); }
};

struct Timeline : ::testing::Test {
  testing_support::TestWorld w;
  platform::TimelinePlayer* pb = nullptr;
  SignalProbe* probe = nullptr;
  Timeline() {
    auto& r = engine::Registry::global();
    // The registry is global and outlives a single test, while this constructor runs for each one,
    // so a type is added only when its name is not there yet.
    if (!r.find("TimelinePlayer")) r.add<platform::TimelinePlayer>("TimelinePlayer");
    if (!r.find("TimelineSignalProbe")) r.add<SignalProbe>("TimelineSignalProbe");
    auto& o = w->create_object("director");
    // Hidden before the player is added, so that clip, length and signals are in place by the time
    // the object is shown and starts playing.
    o.set_active(false);
    pb = &o.add_component<platform::TimelinePlayer>();
    probe = &o.add_component<SignalProbe>();
    pb->clip = "CutScene";
    pb->duration = 2;
    // One signal in the middle and one exactly at the end of the 2 s clip, which must still be
    // sent when the clip finishes.
    pb->signals = {{1, "ping"}, {2, "ping"}};
  }
};

TEST_F(Timeline, PlaysOnShowAndEndsAtItsLengthWithItsSignals) {
  struct Case {
    float speed;
    double at;  // game seconds
    float time;
    bool playing;
    int signals;
  };
  // Signals go by clip time. At speed 2, 0.75 game seconds are 1.5 clip seconds, past the first
  // signal only; at 1.25 the clip would be at 2.5, so it rests at 2 with both sent.
  for (Case c : {Case{1, 0.5, 0.5f, true, 0}, Case{1, 1.5, 1.5f, true, 1}, Case{1, 2.5, 2, false, 2},
                 Case{2, 0.75, 1.5f, true, 1}, Case{2, 1.25, 2, false, 2}, Case{0.5, 3, 1.5f, true, 1}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " at " << c.at);
    // Hiding and showing must start the clip again from 0, whether the previous case left it
    // finished or halfway.
    pb->game_object().set_active(false);
    probe->count = 0;
    pb->set_speed(c.speed);
    pb->game_object().set_active(true);
    EXPECT_TRUE(pb->playing());
    w.run_for(c.at, 0.05);
    EXPECT_NEAR(pb->time(), c.time, 1e-3f);
    EXPECT_EQ(pb->playing(), c.playing);
    EXPECT_EQ(probe->count, c.signals);
  }
}

TEST_F(Timeline, FollowsTheTimeScaleStopsAndPauses) {
  pb->game_object().set_active(true);
  w->time().set_time_scale(0.5f);
  w.run_for(1, 0.05);
  EXPECT_NEAR(pb->time(), 0.5f, 1e-3f);
  pb->pause();
  w.run_for(1, 0.05);
  EXPECT_NEAR(pb->time(), 0.5f, 1e-3f);
  pb->stop();
  EXPECT_FALSE(pb->playing());
  EXPECT_FLOAT_EQ(pb->time(), 0);
  pb->play();
  w->time().set_time_scale(1);
  w.run_for(3, 0.05);
  // The earlier stop() does not count as a finish; only the run to the end does.
  EXPECT_EQ(pb->finished_count(), 1);
  pb->game_object().set_active(false);
  pb->play_on_awake = false;
  pb->game_object().set_active(true);
  EXPECT_FALSE(pb->playing()) << "a clip that does not play on show waits for play";
}

TEST_F(Timeline, ReachableByName) {
  const engine::TypeInfo* t = engine::Registry::global().find("TimelinePlayer");
  ASSERT_NE(t, nullptr);
  for (const char* f : {"clip", "duration", "time", "speed", "playing", "play_on_awake"})
    EXPECT_NE(t->field(f), nullptr) << f;
  for (const char* op : {"play", "stop", "pause"}) EXPECT_NE(t->operation(op), nullptr) << op;
}

}  // namespace
