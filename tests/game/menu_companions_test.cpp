// The menu's small companions: stars on level buttons, the mode button pulse, the
// environment and sky choice, the activators and the coin count-up label.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/menu/Cars_On.h"
#include "game/menu/CoinsCounter.h"
#include "game/menu/On_Enable_1st.h"
#include "game/menu/SkyBox_Active.h"
#include "game/menu/SkyBox_Chg.h"
#include "game/menu/onenablePSelection.h"
#include "game/menu/stars_levelbtn.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Checks small menu components that act mostly when their object is shown and take their input
// from stored preferences. The tests therefore build an object inactive, set its fields, then
// activate it and look at the result. Where a component must react again, the object is switched
// off and on. The counter tests also run time forward, because its label changes over many frames.
struct Companions : ::testing::Test {
  Companions() { game::register_types(); }
  TestWorld w;
};

TEST_F(Companions, LevelButtonStarsFollowTheStoredCount) {
  auto& button = w->create_object("Level4");
  // Inactive until the star references, level and mode are set, since the stars are worked out on
  // activation.
  button.set_active(false);
  auto& stars = button.add_component<game::stars_levelbtn>();
  engine::GameObject* s[3];
  for (int i = 0; i < 3; ++i) s[i] = &w->create_object("star" + std::to_string(i + 1), &button);
  stars.star1 = s[0]->ref();
  stars.star2 = s[1]->ref();
  stars.star3 = s[2]->ref();
  stars.level = 4;
  // Mode 3 and level 4 together make the key "3star4".
  stars.mode = 3;
  auto shown = [&] { return std::to_string(s[0]->active_self()) + std::to_string(s[1]->active_self()) + std::to_string(s[2]->active_self()); };

  button.set_active(true);  // "3star4" absent
  EXPECT_EQ(shown(), "000");
  struct Case {
    int stored;
    const char* expected;
  };
  // Going from 3 down to 1 also proves that stars already lit are put out again. The counts 7 and
  // -1, outside 0 to 3, show two stars.
  for (Case c : {Case{3, "111"}, Case{1, "100"}, Case{2, "110"}, Case{7, "110"}, Case{-1, "110"}, Case{0, "000"}}) {
    SCOPED_TRACE(c.stored);
    w.prefs().set_int("3star4", c.stored);
    // The stored count is read again only through a new activation, so the button is cycled after
    // each write.
    button.set_active(false);
    button.set_active(true);
    EXPECT_EQ(shown(), c.expected);
  }
  w.prefs().set_int("1star4", 3);
  // The key is the mode, then "star", then the level, so mode 0 with level 21 gives "0star21".
  EXPECT_EQ(game::stars_levelbtn::star_key(1, 4), "1star4");
  EXPECT_EQ(game::stars_levelbtn::star_key(0, 21), "0star21");
  EXPECT_EQ(game::stars_levelbtn::star_key(4, 1), "");
}

TEST_F(Companions, ModeButtonsTakeTurnsToPulse) {
  auto& holder = w->create_object("modes");
  holder.set_active(false);
  auto& m1 = w->create_object("M1");
  auto& m2 = w->create_object("M2");
  auto& p1 = m1.add_component<engine::Animation>();
  auto& p2 = m2.add_component<engine::Animation>();
  auto& first = holder.add_component<game::On_Enable_1st>();
  first.M1 = m1.ref();
  first.M2 = m2.ref();

  // Nothing is stored yet, so "fmode" reads as 0 and the first button pulses.
  holder.set_active(true);  // fmode 0
  EXPECT_TRUE(p1.enabled());
  EXPECT_FALSE(p2.enabled());
  first.Anim_on(1);
  EXPECT_EQ(w.prefs().get_int("fmode"), 1);
  // "fmode" still holds 1 from the call before, and that older value moves the pulse to M2. The 5
  // is stored for the next call to find.
  first.Anim_on(5);
  EXPECT_TRUE(p2.enabled());
  EXPECT_FALSE(p1.enabled());
  first.Anim_on(0);  // fmode 5: no pulse changes
  EXPECT_TRUE(p2.enabled());
  EXPECT_EQ(w.prefs().get_int("fmode"), 0);
}

TEST_F(Companions, EnvironmentChoiceIsStored) {
  auto& chg = w->create_object("Env").add_component<game::SkyBox_Chg>();
  struct Case {
    void (game::SkyBox_Chg::*op)();
    const char* stored;
  };
  for (Case c : {Case{&game::SkyBox_Chg::Sky_Class, "cla"}, Case{&game::SkyBox_Chg::Sky_Day, "day"},
                 Case{&game::SkyBox_Chg::Sky_Clude, "clu"}, Case{&game::SkyBox_Chg::Sky_Rain, "rai"},
                 Case{&game::SkyBox_Chg::Sky_Night, "nig"}, Case{&game::SkyBox_Chg::Sky_FreeMode, "fre"}}) {
    (chg.*c.op)();
    // All six choices write the same key, so each has to replace the one before it.
    EXPECT_EQ(w.prefs().get_string("SkyBox"), c.stored);
  }
}

TEST_F(Companions, EverySkyCanComeUpIncludingBothEndsOfTheList) {
  std::set<std::string> seen;
  // Fixed seeds make the result repeatable. With an even choice among six, 60 draws would miss a
  // given sky with a chance of about 0.00002.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    TestWorld tw(seed);
    game::SkyBox_Active* sky = nullptr;
    {
      engine::World::BuildScope scope(tw.world());  // awake waits for the designer fields
      sky = &tw->create_object("Sky").add_component<game::SkyBox_Active>();
      // Six different letters let the set tell which field each draw came from.
      sky->Classic = "a";
      sky->Day = "b";
      sky->Clude = "c";
      sky->Rain = "d";
      sky->Night = "e";
      sky->SB_6 = "f";
    }
    // The build scope has closed by now, so awake has run and the sky is chosen.
    seen.insert(sky->ActiveSky);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(Companions, ActivatorsShowTheirObjectEachTime) {
  auto& screen = w->create_object("screen");
  screen.set_active(false);
  auto& penel = w->create_object("Penel");
  auto& car = w->create_object("Car");
  penel.set_active(false);
  car.set_active(false);
  screen.add_component<game::onenablePSelection>().Penel = penel.ref();
  screen.add_component<game::Cars_On>().Car = car.ref();
  // The second round shows that the activators work on each showing and not just on the first.
  for (int i = 0; i < 2; ++i) {
    screen.set_active(true);
    EXPECT_TRUE(penel.active_self());
    EXPECT_TRUE(car.active_self());
    screen.set_active(false);
    penel.set_active(false);
    car.set_active(false);
  }
}

// Puts the counter on an inactive object with its label and sound attached. The base constructor
// runs first, so the types are registered before any component is added.
struct Counter : Companions {
  Counter() {
    auto& o = w->create_object("Reward");
    o.set_active(false);
    label = &w->create_object("label", &o).add_component<engine::Text>();
    sound = &o.add_component<engine::AudioSource>();
    counter = &o.add_component<game::CoinsCounter>();
    counter->LevelRewardText = engine::Ref<engine::Text>(label);
    counter->CountSound = engine::Ref<engine::AudioSource>(sound);
  }
  engine::Text* label = nullptr;
  engine::AudioSource* sound = nullptr;
  game::CoinsCounter* counter = nullptr;
};

TEST_F(Counter, FirstShowCountsToFiveThousandAfterAPause) {
  counter->game_object().set_active(true);
  EXPECT_EQ(counter->LevelRewardTargetAmout, 5000);
  // The checks at 1.4 s and 1.6 s bracket the pause before counting starts.
  w.run_for(1.4);
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(sound->is_playing());
  w.run_for(0.2);
  EXPECT_EQ(counter->Speed, 3);
  EXPECT_TRUE(sound->is_playing());
  const std::string early = label->text();
  EXPECT_FALSE(early.empty());
  // The label runs 1, 16, 31 and so on, so one less than the shown number divides by 15.
  EXPECT_EQ((std::stoi(early) - 1) % 15, 0) << "steps of 15 from 1";
  // From 1 to 5000 takes 334 steps at one a frame. The last step would go from 4996 to 5011, so
  // the label has to stop at the target instead.
  w.frames(400);  // 5000 / 15 frames is plenty
  EXPECT_EQ(label->text(), "5000");
  EXPECT_TRUE(sound->paused());
  EXPECT_EQ(w.prefs().get_int("cashin"), 0) << "only a label";

  counter->game_object().set_active(false);
  // Showing the object again doubles the target from 5000 to 10000.
  counter->game_object().set_active(true);
  EXPECT_EQ(counter->LevelRewardTargetAmout, 10000);
}

TEST_F(Counter, TheTargetStopsAtTheLargestCountInsteadOfWrapping) {
  // This start value is 1073741833. Doubled it would be 2147483666, which is 19 more than a 32-bit
  // count can hold, so the target has to stop at the maximum.
  counter->LevelRewardTargetAmout = std::numeric_limits<std::int32_t>::max() / 2 + 10;
  counter->game_object().set_active(true);
  EXPECT_EQ(counter->LevelRewardTargetAmout, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
