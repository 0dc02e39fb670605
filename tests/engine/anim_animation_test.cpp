/*
 * Plays named clips on an Animation component and checks when they run, stop, loop or are refused.
 * Each test adds clips, starts one, advances the test world by real seconds and then asks the
 * component what is playing. Playback follows game time, so clip speed and time scale both change
 * how long a clip lasts. The last test makes the same calls by name through the registry.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/reflect/registry.h"
#include "support/test_world.h"

using engine::Animation;
using testing_support::TestWorld;

namespace {

struct AnimationTest : ::testing::Test {
  TestWorld w;
  // Must stay below `w`: members are initialised in declaration order, and this one is created
  // inside that world.
  Animation& anim = w->create_object("Gate").add_component<Animation>();
};

TEST_F(AnimationTest, ClipEndsAfterLengthOverSpeedInGameTime) {
  struct Case {
    float length, speed, time_scale;
    double still_playing, stopped;  // real seconds
  };
  // Real duration is length / (speed * time_scale): 1 / (0.5 * 1) = 2 s, checked just before at
  // 1.9 and just after at 2.1.
  const Case cases[] = {
      {1, 1, 1, 0.9, 1.1},
      {1, 2, 1, 0.45, 0.55},
      {1, 0.5f, 1, 1.9, 2.1},
      {1, 1, 0.5f, 1.9, 2.1},  // game seconds, so half speed at half scale
  };
  for (const Case& c : cases) {
    w->time().set_time_scale(c.time_scale);
    // The name is the same every round, so the timings hold only if the newest "Open" is the one
    // played.
    anim.add_clip({"Open", c.length, c.speed, false});
    ASSERT_TRUE(anim.play("Open"));
    w.run_for(c.still_playing);
    EXPECT_TRUE(anim.is_playing("Open")) << "speed " << c.speed << ", scale " << c.time_scale;
    w.run_for(c.stopped - c.still_playing);
    EXPECT_FALSE(anim.is_playing()) << "speed " << c.speed << ", scale " << c.time_scale;
  }
}

TEST_F(AnimationTest, LoopingClipKeepsPlayingUntilStopped) {
  anim.add_clip({"Spin", 1, 3, true});
  anim.add_clip({"Open", 1, 1, false});
  ASSERT_TRUE(anim.play());  // the first clip
  w.run_for(5);
  EXPECT_TRUE(anim.is_playing("Spin"));
  // Five seconds at speed 3 are about 15 passes, yet the clip time wraps and stays below the
  // length of 1.
  EXPECT_LT(anim.clip_time(), 1.f);
  ASSERT_TRUE(anim.play("Open"));  // another clip replaces it from its start
  EXPECT_TRUE(anim.is_playing("Open"));
  EXPECT_FLOAT_EQ(anim.clip_time(), 0);
  anim.stop();
  EXPECT_FALSE(anim.is_playing());
}

TEST_F(AnimationTest, MissingClipsAreRefused) {
  EXPECT_FALSE(anim.play());
  anim.add_clip({"Open"});
  EXPECT_FALSE(anim.play("Close"));
  EXPECT_FALSE(anim.is_playing());
  EXPECT_EQ(anim.clip("Close"), nullptr);
}

TEST_F(AnimationTest, PlayByNameThroughReflection) {
  anim.add_clip({"Idle", 1, 1, true});
  anim.add_clip({"Open", 1, 1, false});
  auto& reg = engine::Registry::global();
  EXPECT_EQ(reg.call(anim, "play", engine::Value(std::string("Open"))), "");
  EXPECT_TRUE(anim.is_playing("Open"));
  anim.stop();
  EXPECT_EQ(reg.call(anim, "play"), "");  // no name: the first clip
  EXPECT_TRUE(anim.is_playing("Idle"));
  // An empty result means only that the operation was reached; the missing clip shows in the log
  // instead.
  EXPECT_EQ(reg.call(anim, "play", engine::Value(std::string("Close"))), "");
  EXPECT_TRUE(w.logged_part("no clip 'Close'"));
}

}  // namespace
