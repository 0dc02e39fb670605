/*
 * Checks how long an audio source counts as playing. The fixture gives the tests one source with a
 * two-second clip; they start, pause or stop it, advance the world with run_for and read
 * is_playing back. Playing time follows real seconds rather than scaled game time, and leaves out
 * pauses and time in the background. The later tests cover waking, volume and access through the
 * registry.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/reflect/registry.h"
#include "support/test_world.h"

using engine::AudioSource;
using testing_support::TestWorld;

namespace {

// Members initialise in declaration order: the world has to exist before the object, and the
// object before its source.
struct AudioTest : ::testing::Test {
  TestWorld w;
  engine::GameObject& obj = w->create_object("Jingle");
  AudioSource& src = obj.add_component<AudioSource>();
  AudioTest() { src.clip = {"win", 2.0f}; }
};

TEST_F(AudioTest, ClipEndsAfterItsLengthInRealTimeWhateverTheScale) {
  for (float scale : {1.f, 0.f, 0.25f}) {
    w->time().set_time_scale(scale);
    src.play();
    // 1.9 s falls just short of the 2 s clip and 2.1 s just past it, so a source that counted game
    // time would still be playing at scale 0 or 0.25.
    w.run_for(1.9);
    EXPECT_TRUE(src.is_playing()) << "scale " << scale;
    w.run_for(0.2);
    EXPECT_FALSE(src.is_playing()) << "scale " << scale;
  }
  EXPECT_EQ(src.play_count(), 3);
}

TEST_F(AudioTest, LoopingOrLengthlessClipsPlayUntilStopped) {
  struct Case {
    float length;
    bool loop;
  };
  // A length of 0 stands for a clip with no known end: it keeps playing even without loop, instead
  // of ending at once.
  for (Case c : {Case{2.f, true}, Case{0.f, false}}) {
    src.clip.length = c.length;
    src.loop = c.loop;
    src.play();
    w.run_for(10);
    EXPECT_TRUE(src.is_playing()) << c.length << " " << c.loop;
    src.stop();
    EXPECT_FALSE(src.is_playing());
  }
}

TEST_F(AudioTest, PlayRestartsAndPauseDoesNotCountTowardsTheLength) {
  src.play();
  w.run_for(1.5);
  src.play();  // from the start again: two more seconds
  w.run_for(1.0);
  EXPECT_TRUE(src.is_playing());
  EXPECT_EQ(src.play_count(), 2);

  src.pause();
  EXPECT_FALSE(src.is_playing());
  EXPECT_TRUE(src.paused());
  w.run_for(5);
  src.unpause();
  EXPECT_TRUE(src.is_playing());
  // One second had played before the pause, so this makes 1.9 s, still inside the clip; the next
  // 0.2 s ends it.
  w.run_for(0.9);
  EXPECT_TRUE(src.is_playing());
  w.run_for(0.2);
  EXPECT_FALSE(src.is_playing());
  EXPECT_EQ(src.play_count(), 2);  // unpause is not a new play
}

TEST_F(AudioTest, TimeInTheBackgroundDoesNotCount) {
  src.play();
  w.run_for(1.0);
  w->set_app_paused(true);  // an advert covers the game
  w.run_for(3.0);
  w->set_app_paused(false);
  w.run_for(0.9);
  EXPECT_TRUE(src.is_playing());
  w.run_for(0.2);
  EXPECT_FALSE(src.is_playing());
}

TEST_F(AudioTest, DisablingOrDeactivatingStopsIt) {
  src.play();
  src.set_enabled(false);
  EXPECT_FALSE(src.is_playing());
  src.play();  // a disabled source stays silent
  EXPECT_FALSE(src.is_playing());
  src.set_enabled(true);
  src.play();
  obj.set_active(false);
  EXPECT_FALSE(src.is_playing());
}

TEST_F(AudioTest, PlayOnAwake) {
  AudioSource* engine_sound = nullptr;
  {
    // Adding a component to an active object wakes it at once, so the scope holds that back until
    // play_on_awake and loop are set.
    engine::World::BuildScope scope(w.world());
    engine_sound = &w->create_object("Engine").add_component<AudioSource>();
    engine_sound->play_on_awake = true;
    engine_sound->loop = true;
  }
  EXPECT_TRUE(engine_sound->is_playing());
  EXPECT_EQ(engine_sound->play_count(), 1);
  EXPECT_FALSE(src.is_playing());  // made without the flag
}

TEST_F(AudioTest, HeardVolumeFollowsTheMasterVolume) {
  src.volume = 0.5f;
  w->set_master_volume(0.5f);
  EXPECT_FLOAT_EQ(src.audible_volume(), 0.25f);
  w->set_master_volume(0);
  EXPECT_FLOAT_EQ(src.audible_volume(), 0);
}

TEST_F(AudioTest, ScriptsDriveItByName) {
  auto& reg = engine::Registry::global();
  engine::Component* c = obj.get_component("AudioSource");
  ASSERT_EQ(c, &src);
  const auto* t = reg.find("AudioSource");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->field("volume")->set(c, engine::Value(0.3f)));
  EXPECT_TRUE(t->field("loop")->set(c, engine::Value(true)));
  EXPECT_FLOAT_EQ(src.volume, 0.3f);
  EXPECT_TRUE(src.loop);
  EXPECT_EQ(reg.call(src, "play"), "");
  // By name, is_playing is read as a field, while play, pause and stop are called as operations.
  EXPECT_EQ(t->field("is_playing")->get(c), engine::Value(true));
  EXPECT_EQ(reg.call(src, "pause"), "");
  EXPECT_TRUE(src.paused());
  EXPECT_EQ(reg.call(src, "stop"), "");
  EXPECT_EQ(t->field("is_playing")->get(c), engine::Value(false));
}

}  // namespace
