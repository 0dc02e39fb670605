// The settings sliders and the sound components around panels and car levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/binding.h"
#include "engine/ui/slider.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/game_types.h"
#include "game/shell/Soundschange.h"
#include "game/shell/controlsscript.h"
#include "game/shell/sound_play_ani.h"
#include "game/shell/sound_volum_handle.h"
#include "game/shell/soundplay.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct SettingsSound : ::testing::Test {
  // The world member is built before this body runs, so the types are registered after the world
  // exists but before a test adds its first component.
  SettingsSound() { game::register_types(); }

  // A settings panel as the menu scene has it: sliders bound to the panel's operations.
  game::controlsscript& panel(float volume_at, float music_at) {
    auto& p = w->create_object("SettingsPanel");
    // Hidden before the component is added, so its activation waits until the test shows the
    // panel, when both sliders are wired and at their starting positions.
    p.set_active(false);
    auto& c = p.add_component<game::controlsscript>();
    auto& volume = w->create_object("volume", &p).add_component<engine::Slider>();
    volume.set_value_without_notify(volume_at);
    // The binding names its component type and operation as text, so renaming either one in the
    // registry breaks the slider without a compile error.
    volume.on_value_changed.push_back({p.ref(), "controlsscript", "volume_set", {}, false});
    auto& music = w->create_object("music", &p).add_component<engine::Slider>();
    // The maximum is raised before the position is set, so that a starting value such as 17 lies
    // inside the range.
    music.max_value = 17;
    music.set_value_without_notify(music_at);
    music.on_value_changed.push_back({p.ref(), "controlsscript", "music_set", {}, false});
    c.volume = volume;
    c.music = music;
    return c;
  }
  TestWorld w;
};

TEST_F(SettingsSound, SlidersStoreVolumeAndMusicShare) {
  auto& c = panel(1, 17);
  c.game_object().set_active(true);
  w.frames(1);
  struct Case {
    float slider;
    float stored;
  };
  // The stored music share is the slider position divided by 17: 17 gives 1, 1 gives about 0.059
  // and 8.5 gives 0.5. The 8.5 case has to stay last, because the checks after the loop expect 0.5
  // to be in the store.
  for (Case k : {Case{17, 1.0f}, Case{1, 1.0f / 17}, Case{0, 0}, Case{8.5f, 0.5f}}) {
    SCOPED_TRACE(k.slider);
    c.music->set_value(k.slider);
    EXPECT_FLOAT_EQ(w.prefs().get_float("music"), k.stored);
  }
  EXPECT_NEAR(w.prefs().get_float("music"), 0.5f, 1e-6);

  c.volume->set_value(0.25f);
  // Unlike the music slider, the volume slider's value is stored undivided, and it also goes
  // straight to the master volume.
  EXPECT_FLOAT_EQ(w->master_volume(), 0.25f);
  EXPECT_FLOAT_EQ(w.prefs().get_float("sound"), 0.25f);
  EXPECT_NEAR(w.prefs().get_float("music"), 0.5f, 1e-6) << "the volume slider leaves the music alone";

  // Each scheme differs from the one before it, so a call that stores nothing can't pass on the
  // previous value.
  for (std::int32_t scheme : {2, 0, 1}) {
    c.controlsse(scheme);
    EXPECT_EQ(w.prefs().get_int("controlsset"), scheme);
  }
}

TEST_F(SettingsSound, StartShowsStoredValuesAndLeavesMasterAtMusicSlidersEarlierValue) {
  w.prefs().set_float("sound", 0.3f);
  w.prefs().set_float("music", 0.5f);
  // Both sliders start away from the stored 0.3 and 0.5. That tells the possible sources of the
  // master volume apart: 0.3 is the store, 0.8 the volume slider and 0.6 the music slider.
  auto& c = panel(0.8f, 0.6f);
  c.game_object().set_active(true);
  w.frames(1);
  EXPECT_FLOAT_EQ(c.volume->value(), 0.3f);
  // The stored share times the slider's 17 steps: the knob where the player left it.
  EXPECT_FLOAT_EQ(c.music->value(), 0.5f * 17);
  EXPECT_FLOAT_EQ(w->master_volume(), 0.6f);
  // Opening the panel stores nothing: the music share is not divided by 17 again.
  EXPECT_FLOAT_EQ(w.prefs().get_float("sound"), 0.3f);
  EXPECT_FLOAT_EQ(w.prefs().get_float("music"), 0.5f);
  // A second showing catches a store that happens on reactivation and not in the first start.
  c.game_object().set_active(false);
  c.game_object().set_active(true);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.prefs().get_float("music"), 0.5f);
}

TEST_F(SettingsSound, PanelSilencesBackgroundMusicAndRestoresStoredSound) {
  w.prefs().set_float("sound", 0.3f);
  auto& music = w->create_object("GameMusic").add_component<engine::AudioSource>();
  auto& p = w->create_object("Panel");
  p.set_active(false);
  p.add_component<game::sound_volum_handle>().bgmusic = music;
  for (int showing = 0; showing < 2; ++showing) {
    // Put back to 1 in each round, so the 0 below must be written anew. It also shows that hiding
    // brings back the stored 0.3 and not the volume the music had when the panel opened.
    music.volume = 1;
    p.set_active(true);
    EXPECT_FLOAT_EQ(music.volume, 0);
    p.set_active(false);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
  }

  auto& silent = w->create_object("NoMusicPanel");
  silent.set_active(false);
  silent.add_component<game::sound_volum_handle>();
  silent.set_active(true);
  silent.set_active(false);
  EXPECT_FALSE(w.logged_part("NullReference")) << "a panel without background music is fine";
}

TEST_F(SettingsSound, SoundschangeBringsBackTheMusicOfTheStoredMode) {
  auto& ui_obj = w->create_object("GamePlayUI");
  auto& ui = ui_obj.add_component<game::GamePlayUI>();
  auto& deadly = w->create_object("deadlysound");
  auto& stunt = w->create_object("stuntsound");
  ui.deadlysound = deadly.ref();
  ui.stuntsound = stunt.ref();
  auto& o = w->create_object("ReactionSound");
  o.set_active(false);
  // This source sits on the same object as Soundschange, which turns it on while the object is
  // shown and off again when it is hidden.
  auto& own = o.add_component<engine::AudioSource>();
  o.add_component<game::Soundschange>();

  struct Case {
    std::int32_t mode;
    bool deadly_on;
  };
  // Mode 0 brings back the stunt music, while modes 1 and 2 both bring back the deadly one.
  for (Case k : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE(k.mode);
    w.prefs().set_int("modeset", k.mode);
    own.set_enabled(false);
    o.set_active(true);
    // Both music objects go off on showing, whatever the mode; the stored mode matters only when
    // the object is hidden.
    EXPECT_FALSE(deadly.active_self());
    EXPECT_FALSE(stunt.active_self());
    EXPECT_TRUE(own.enabled());
    o.set_active(false);
    EXPECT_EQ(deadly.active_self(), k.deadly_on);
    EXPECT_EQ(stunt.active_self(), !k.deadly_on);
    EXPECT_FALSE(own.enabled());
  }
}

TEST_F(SettingsSound, AnimationSoundsPlayOnceAtATimeAndByIndex) {
  auto& o = w->create_object("Slide");
  auto& a = o.add_component<engine::AudioSource>();
  // The first source needs a clip that is still playing one frame later, or the second soundplayu
  // call would have a reason to start it again.
  a.clip = {"slide", 2};
  auto& b = o.add_component<engine::AudioSource>();
  auto& sp = o.add_component<game::soundplay>();
  sp.slide = a;
  sp.soundplayu();
  w.frames(1);
  sp.soundplayu();
  EXPECT_EQ(a.play_count(), 1) << "a sound still playing is not restarted";

  auto& list = o.add_component<game::sound_play_ani>();
  list.slide = {engine::Ref<engine::AudioSource>(a), engine::Ref<engine::AudioSource>(b)};
  // Indexes count from 0, so 1 picks the second source.
  list.zu_soundplayu(1);
  EXPECT_EQ(b.play_count(), 1);
  list.zu_soundplayu(2);
  list.zu_soundplayu(-1);
  // The total of 2 is one play of the first source by soundplayu and one of the second by index 1.
  // Neither 2, one past the end, nor -1 adds to it.
  EXPECT_EQ(a.play_count() + b.play_count(), 2) << "an index outside the list plays nothing";
  EXPECT_TRUE(w.logged_part("no sound at index 2"));
}

}  // namespace
