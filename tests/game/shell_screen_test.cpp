// What a loading panel does to the rest of the phone when it is shown: music and
// orientation, and the shared static switches.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/shell/Constantss.h"
#include "game/shell/OrientaionSetter.h"
#include "game/shell/onenableloading.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct ScreenTest : ::testing::Test {
  ScreenTest() { game::register_types(); }
  TestWorld w;
};

TEST_F(ScreenTest, LoadingPanelStopsTheMusicEachTimeItIsShown) {
  auto& music = w->create_object("GameMusic").add_component<engine::AudioSource>();
  music.loop = true;
  // The music plays before the panel exists, so the check on the hidden panel can notice a
  // component that acts too early.
  music.play();
  auto& panel = w->create_object("LoadingPanel");
  panel.set_active(false);
  panel.add_component<game::onenableloading>().GameMusic = music;
  EXPECT_TRUE(music.is_playing()) << "a hidden panel leaves the music alone";
  for (int showing = 0; showing < 2; ++showing) {
    panel.set_active(true);
    EXPECT_FALSE(music.is_playing());
    panel.set_active(false);
    // Started again after each hiding, so the second showing has something to stop.
    music.play();
  }
}

TEST_F(ScreenTest, OrientationIsSetOnEveryActivation) {
  struct Case {
    bool left;
    engine::ScreenOrientation want, other;
  };
  using O = engine::ScreenOrientation;
  for (Case c : {Case{true, O::LandscapeLeft, O::Portrait}, Case{false, O::Portrait, O::LandscapeLeft}}) {
    SCOPED_TRACE(c.left);
    // The device starts each case in the opposite orientation, so the wanted one can't be left
    // over from earlier.
    w->device().set_orientation(c.other);
    auto& o = w->create_object("Orientation");
    o.set_active(false);
    o.add_component<game::OrientaionSetter>().isLeftOriented = c.left;
    EXPECT_EQ(w->device().orientation(), c.other);
    o.set_active(true);
    EXPECT_EQ(w->device().orientation(), c.want);
    // Turned away again before the second showing. A component that sets the orientation only the
    // first time would fail the last check.
    w->device().set_orientation(c.other);
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(w->device().orientation(), c.want);
  }
}

TEST_F(ScreenTest, ConstantssStartValuesAreReadableByNameAndResetOnRestart) {
  const engine::TypeInfo* t = engine::Registry::global().find("Constantss");
  ASSERT_NE(t, nullptr);
  // The fields are static, so they are read without an object, and a null instance is passed.
  auto get = [&](const char* name) { return t->field(name)->get(nullptr); };
  EXPECT_EQ(get("adsRemoteConfigStatus"), engine::Value(std::string("1")));
  EXPECT_EQ(get("isGamePaused"), engine::Value(false));
  EXPECT_EQ(get("isAdPlaying"), engine::Value(false));
  EXPECT_EQ(get("showInterstitial"), engine::Value(true));

  // Written directly in C++ and read back by name, which shows that the registry reads the live
  // variable and not a copy of its starting value.
  game::Constantss::isGamePaused = true;
  EXPECT_EQ(get("isGamePaused"), engine::Value(true));
  // The reset also puts the flag back to false for tests that run later in the same process.
  engine::Registry::global().reset_statics();
  EXPECT_FALSE(game::Constantss::isGamePaused);
}

}  // namespace
