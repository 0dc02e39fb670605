// The reward-card screen: the card rotation over many showings, the pack animation's
// timing and the collect text.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/game_types.h"
#include "game/menu/Collect_Card.h"
#include "game/menu/zu_cardopen.h"
#include "game/menu/zu_rewards.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Builds one reward menu by hand: a panel with the card component and eight hidden objects wired
// into its references. The world owns the objects and the pointers here are borrowed, so a
// CardPanel must not be used once its panel has been destroyed.
struct CardPanel {
  engine::GameObject* panel = nullptr;
  game::zu_rewards* card = nullptr;
  engine::GameObject *pack_btn = nullptr, *hint = nullptr;
  engine::GameObject* faces[3] = {};
  engine::GameObject* seconds[3] = {};

  CardPanel(engine::World& w) {
    panel = &w.create_object("RewardCardPanel");
    // The panel is hidden before the component is added, so nothing that runs on activation can
    // see the references below while they are still unset. The tests start a showing themselves
    // with set_active(true).
    panel->set_active(false);
    card = &panel->add_component<game::zu_rewards>();
    auto hidden = [&](const std::string& name) {
      auto& o = w.create_object(name, panel);
      o.set_active(false);
      return &o;
    };
    pack_btn = hidden("rewaBtn");
    hint = hidden("PopText");
    card->rewaBtn = *pack_btn;
    card->PopText = *hint;
    const char* names[] = {"Rewards_color", "Rewards_Rims", "Rewards_Spoiler"};
    for (int i = 0; i < 3; ++i) {
      faces[i] = hidden(names[i]);
      seconds[i] = hidden(std::string(names[i]) + "1");
    }
    card->Rewards_color = *faces[0];
    card->Rewards_Rims = *faces[1];
    card->Rewards_Spoiler = *faces[2];
    card->Rewards_color1 = *seconds[0];
    card->Rewards_Rims1 = *seconds[1];
    card->Rewards_Spoiler1 = *seconds[2];
  }
  // 1 colour, 2 rims, 3 spoiler for each face up, 0 when none.
  int first_face_up() const {
    // The order decides when several faces are up: with colour and spoiler both showing the result
    // is 1, not 3.
    for (int i = 0; i < 3; ++i)
      if (faces[i]->active_self()) return i + 1;
    return 0;
  }
};

struct CardTest : ::testing::Test {
  CardTest() { game::register_types(); }
};

// Colour for 1, 4, 7, 10, 13, 16, 18, 20, 22, 24, 26; rims for 2, 5, 8, 11, 14, 17, 19,
// 21, 23, 25, 27; spoiler for 3, 6, 9, 12, 15; nothing from 28 on.
constexpr int kRotation[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3,
                             1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0, 0};

// Plays thirty showings against one store, building a new panel for each. A second world with
// another seed must give the same sequence from the first card on.
TEST_F(CardTest, EachFreshMenuShowsTheNextCardOfTheRotation) {
  // The rotation lives in the store alone: the seed of the world's random source
  // has no say in which card comes up.
  for (std::uint32_t seed : {1u, 12345u}) {
    SCOPED_TRACE(seed);
    TestWorld w(seed);
    // Declared outside the loop because the last kind has to carry over showings without a face.
    // Showing 27 gives rims, so Reward_numb is still expected to be 2 for showings 28 to 30.
    int kind = 0;
    for (int a = 1; a <= 30; ++a) {
      SCOPED_TRACE(a);
      CardPanel p(w.world());  // a new menu scene: every face starts hidden
      p.panel->set_active(true);
      EXPECT_EQ(w.prefs().get_int("Rewards"), a);
      EXPECT_EQ(p.card->rewards, a);
      // The table is indexed by the showing number itself, so its entry 0 is only padding and its
      // 31 entries cover showings 1 to 30.
      EXPECT_EQ(p.first_face_up(), kRotation[a]);
      if (kRotation[a] != 0) {
        kind = kRotation[a];
        EXPECT_TRUE(p.seconds[kind - 1]->active_self());
      }
      EXPECT_EQ(w.prefs().get_int("Reward_numb"), kind) << "no face up keeps the last kind won";
      // The panel is removed and a frame run before the next one is built, so that no two menus
      // are up together and only the store links one showing to the next.
      w->destroy(*p.panel);
      w.frames(1);
    }
  }
}

// Unlike the rotation test, this one shows the same panel again and again. The three showings turn
// up colour, rims and spoiler in turn and nothing turns them down, so the stored kind ends as 1
// although the third card was the spoiler.
TEST_F(CardTest, FacesFromEarlierShowingsStayUpAndWinTheCheck) {
  TestWorld w;
  CardPanel p(w.world());
  for (int a = 1; a <= 3; ++a) {
    p.panel->set_active(true);
    // Hiding the panel leaves each face's own flag alone, which is why active_self() can still
    // report the faces as up afterwards.
    p.panel->set_active(false);
  }
  EXPECT_EQ(w.prefs().get_int("Rewards"), 3);
  for (auto* f : p.faces) EXPECT_TRUE(f->active_self());
  EXPECT_EQ(w.prefs().get_int("Reward_numb"), 1);
}

TEST_F(CardTest, HintShowsForThreeSecondsAfterCreation) {
  TestWorld w;
  CardPanel p(w.world());
  p.panel->set_active(true);
  EXPECT_TRUE(p.pack_btn->active_self());
  EXPECT_TRUE(p.hint->active_self());
  // The two runs bracket the three seconds, with checks at 2.9 and 3.1. A check at exactly 3.0
  // would depend on how the 0.1 steps round.
  w.run_for(2.9, 0.1);
  EXPECT_TRUE(p.hint->active_self());
  w.run_for(0.2, 0.1);
  EXPECT_FALSE(p.hint->active_self());
  EXPECT_TRUE(p.pack_btn->active_self());
}

// Here the panel is active from the start and the sequence is begun by calling Startani()
// directly, so the delays count from that call and not from an activation.
TEST_F(CardTest, PackOpensInGameTimeStepByStep) {
  TestWorld w;
  auto& panel = w->create_object("RewardCardPanel");
  auto& anim = panel.add_component<game::zu_cardopen>();
  auto child = [&](const char* name) {
    auto& o = w->create_object(name, &panel);
    o.set_active(false);
    return &o;
  };
  auto* flare = child("openflare");
  auto* show = child("cardopen_show");
  auto* btn = child("cardbtn");
  anim.openflare = *flare;
  anim.cardopen_show = *show;
  anim.cardbtn = *btn;
  // The sounds sit on objects of their own that stay active. Their play counts show that each step
  // fired once, which the visible state alone could not tell.
  anim.open_packet = w->create_object("open_packet", &panel).add_component<engine::AudioSource>();
  anim.move2 = w->create_object("move2", &panel).add_component<engine::AudioSource>();
  anim.card_select = w->create_object("card_select", &panel).add_component<engine::AudioSource>();

  w->time().set_time_scale(0.5f);  // every delay doubles in real time
  anim.Startani();
  EXPECT_TRUE(flare->active_self());
  EXPECT_EQ(anim.open_packet->play_count(), 1);
  EXPECT_TRUE(w.logged("---------------AnimDone"));

  // At half speed 3.9 real seconds are 1.95 game seconds and 4.1 are 2.05, so the card has to
  // appear at about two seconds of game time. An animation running on real time would already fail
  // the first check.
  w.run_for(3.9, 0.1);
  EXPECT_FALSE(show->active_self());
  w.run_for(0.2, 0.1);
  EXPECT_TRUE(show->active_self());
  EXPECT_EQ(anim.move2->play_count(), 1);
  EXPECT_FALSE(btn->active_self());

  // The totals are now 5.5 and then 5.7 real seconds, or 2.75 and 2.85 of game time. The button
  // and its sound must arrive together between the two.
  w.run_for(1.4, 0.1);
  EXPECT_FALSE(btn->active_self());
  EXPECT_EQ(anim.card_select->play_count(), 0);
  w.run_for(0.2, 0.1);
  EXPECT_TRUE(btn->active_self());
  EXPECT_EQ(anim.card_select->play_count(), 1);

  anim.packed_open();
  EXPECT_FALSE(flare->active_self());
}

TEST_F(CardTest, CollectTextReplacesTheButtonForThreeSecondsEachShowing) {
  TestWorld w;
  auto& holder = w->create_object("CollectCard");
  // Hidden while the references are filled in, so that the first activation inside the loop is the
  // first one the component sees.
  holder.set_active(false);
  auto& collect = holder.add_component<game::Collect_Card>();
  auto& text = w->create_object("Collect");
  text.set_active(false);
  auto& hint = w->create_object("PopText");
  auto& btn = w->create_object("RewardBtn");
  collect.Collect = text;
  collect.PopText = hint;
  collect.RewardBtn = btn;
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    // The previous showing hid both objects, so they are put back up. Otherwise the second pass
    // would find them hidden whether or not the component did anything.
    hint.set_active(true);
    btn.set_active(true);
    holder.set_active(true);
    EXPECT_FALSE(btn.active_self());
    EXPECT_FALSE(hint.active_self());
    EXPECT_TRUE(text.active_self());
    w.run_for(2.9, 0.1);
    EXPECT_TRUE(text.active_self());
    w.run_for(0.2, 0.1);
    EXPECT_FALSE(text.active_self());
    // Only a change from hidden to shown is a new activation, so the holder has to be closed
    // before the next pass can start the three seconds again.
    holder.set_active(false);
  }
}

}  // namespace
