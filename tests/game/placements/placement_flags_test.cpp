// The placements that ask for banners and interstitials, flag by flag and step by step
// on the manual clock: what is on screen and what the SDK was asked, at once, after
// the start delay, and when the panel closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "game/placements/AdsHandler.h"
#include "game/placements/Gameplay_MB.h"
#include "game/placements/Load_Reward.h"
#include "game/placements/MediumBannerHandler.h"
#include "game/placements/new_AD_Call.h"
#include "placement_fixture.h"

namespace {

using namespace placements_test;
using game::BannerFormat;
using platform::AdKind;

// What the player sees and the SDK was asked since the panel opened.
struct Seen {
  bool small = false;
  bool medium = false;
  std::size_t interstitials_shown = 0;
  std::size_t requests = 0;  // of the case's format
};

bool operator==(const Seen& a, const Seen& b) {
  return a.small == b.small && a.medium == b.medium && a.interstitials_shown == b.interstitials_shown &&
         a.requests == b.requests;
}
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "small " << s.small << " medium " << s.medium << " interstitials shown " << s.interstitials_shown
      << " requests " << s.requests;
}

Seen seen(const PlacementWorld& p, const char* format) {
  return {p.shown(BannerFormat::Small), p.shown(BannerFormat::Medium), p.since(What::Show, AdKind::Interstitial),
          format ? p.since(What::Request, format) : 0};
}

TEST(NewAdCall, EachFlagAtActivationAfterTheStartDelayAndAtClose) {
  using C = game::new_AD_Call;
  struct Case {
    const char* name;
    std::function<void(C&)> set;
    const char* refused;  // a format with no fill from the start, so that each load asks anew
    bool medium_before;   // the medium banner is up when the panel opens
    Seen at_once, after_delay, after_close;
  };
  const Case cases[] = {
      {"NoFlag", [](C&) {}, nullptr, false, {}, {}, {}},
      {"Load_Ban", [](C& c) { c.Load_Ban = true; }, nullptr, false, {true}, {true}, {true}},
      {"Bann", [](C& c) { c.Bann = true; }, nullptr, false, {}, {true}, {true}},
      {"MRec", [](C& c) { c.MRec = true; }, nullptr, false, {}, {false, true}, {}},
      {"Inter", [](C& c) { c.Inter = true; }, nullptr, false, {}, {false, false, 1}, {false, false, 1}},
      {"Load_Int", [](C& c) { c.Load_Int = true; }, "interstitial", false, {.requests = 1}, {.requests = 3},
       {.requests = 3}},
      {"Load_Rew", [](C& c) { c.Load_Rew = true; }, "rewarded", false, {.requests = 1}, {.requests = 3},
       {.requests = 3}},
      {"Load_Med_Rec", [](C& c) { c.Load_Med_Rec = true; }, "medium_banner", false, {.requests = 1},
       {.requests = 3}, {.requests = 3}},
      {"Fight", [](C& c) { c.Fight = true; }, "interstitial", true, {false, true}, {true, false, 0, 3},
       {true, false, 0, 3}},
      {"Shoot_Transform", [](C& c) { c.Shoot_Transform = true; }, "interstitial", true, {false, true},
       {true, false, 0, 3}, {true, false, 0, 3}},
      // The same calls twice: the interstitial's second load finds the first in flight.
      {"FightAndShoot_Transform", [](C& c) { c.Fight = c.Shoot_Transform = true; }, "interstitial", true,
       {false, true}, {true, false, 0, 3}, {true, false, 0, 3}},
      // MRec hides the medium banner at close whoever showed it.
      {"MRecWithTheBannerUp", [](C& c) { c.MRec = true; }, nullptr, true, {false, true}, {false, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacementWorld p(c.refused ? std::initializer_list<const char*>{c.refused} : std::initializer_list<const char*>{},
                     adverts_up_for(0.5));
    if (c.medium_before) p.manager->ShowMediumBanner(platform::AdPosition::BottomLeft);
    p.frames(1);
    p.mark_records();
    engine::GameObject& panel = p.panel("Panel");
    c.set(p.add<C>(panel));
    panel.set_active(true);
    p.frames(1);
    EXPECT_EQ(seen(p, c.refused), c.at_once);
    p.run(1.9);
    Seen before = c.at_once;
    before.requests = seen(p, c.refused).requests;  // a refused load steps down its tiers meanwhile
    EXPECT_EQ(seen(p, c.refused), before) << "before the start delay";
    p.run(0.2);
    if (c.refused) p.run(1.5);  // the steps down the tiers
    EXPECT_EQ(seen(p, c.refused), c.after_delay);
    p.run(1);
    panel.set_active(false);
    p.frames(1);
    EXPECT_EQ(seen(p, c.refused), c.after_close);
  }
}

// A panel closed within its start delay shows nothing afterwards: the banner would
// stay on the next screen with nobody to hide it.
TEST(NewAdCall, APanelClosedBeforeItsStartDelayShowsNothingLater) {
  PlacementWorld p;
  auto& c = p.open_with<game::new_AD_Call>("Panel", [](game::new_AD_Call& n) { n.Bann = n.MRec = n.Inter = true; });
  engine::GameObject& panel = c.game_object();
  p.run(1);
  panel.set_active(false);
  p.run(3);
  EXPECT_EQ(seen(p, nullptr), Seen{});
}

TEST(NewAdCall, ButtonsShowAnInterstitialOrTheMediumBannerNow) {
  PlacementWorld p(adverts_up_for(0.5));
  auto& c = p.open_with<game::new_AD_Call>("Panel");
  c.MRec_Now();
  EXPECT_EQ(seen(p, nullptr), (Seen{false, true}));
  c.InT_Now();
  EXPECT_EQ(seen(p, nullptr), (Seen{false, true, 1}));
}

TEST(MediumBannerHandler, ShowsTheMediumBannerWhileActive) {
  PlacementWorld p;
  engine::GameObject& panel = p.open_with<game::MediumBannerHandler>("Panel").game_object();
  for (bool on : {true, false, true}) {
    panel.set_active(on);
    p.frames(1);
    EXPECT_EQ(p.shown(BannerFormat::Medium), on);
  }
}

TEST(AdsHandler, FindsTheAdManagerByItsTypeAndShowsAnInterstitial) {
  PlacementWorld p(adverts_up_for(0.5));
  auto& h = p.open_with<game::AdsHandler>("AdButton");
  EXPECT_EQ(h.mediationHandler.get(), static_cast<game::MediationHandler*>(p.manager));
  h.showAD();
  EXPECT_EQ(p.since(What::Show, AdKind::Interstitial), 1u);
}

// Load_Reward's timeline: what is on screen at each moment after the panel opens.
TEST(LoadReward, InterstitialBannerAndHandOverOnTheirClock) {
  struct Moment {
    double at;  // seconds after activation (real time; game time runs with it unless paused)
    std::size_t interstitials_shown;
    bool medium, this_open, next_open;
  };
  struct Case {
    const char* name;
    std::function<void(game::Load_Reward&)> set;
    bool online;
    float time_scale;
    std::vector<Moment> moments;
  };
  const Case cases[] = {
      {"Default",
       [](game::Load_Reward&) {},
       true,
       1.f,
       {{1.9, 0, false, true, false},
        {2.1, 1, false, true, false},
        {2.9, 1, false, true, false},
        {3.1, 1, true, true, false},
        {5.9, 1, true, true, false},
        {6.1, 1, false, false, true}}},
      {"NotShowMedRec",
       [](game::Load_Reward& l) { l.notShowMedRec = true; },
       true,
       1.f,
       {{3.1, 1, false, true, false}, {6.1, 1, false, false, true}}},
      {"ShorterTime",
       [](game::Load_Reward& l) { l.tIme = 2.5f; },
       true,
       1.f,
       {{2.4, 1, false, true, false}, {2.6, 1, false, false, true}, {3.5, 1, false, false, true}}},
      // Shown while the game stands still: real time, no medium banner.
      {"PausePanel",
       [](game::Load_Reward& l) { l.PausePanel = true; },
       true,
       0.f,
       {{1.9, 0, false, true, false},
        {2.1, 1, false, true, false},
        {3.5, 1, false, true, false},
        {5.9, 1, false, true, false},
        {6.1, 1, false, false, true}}},
      // A panel that is not marked as a pause panel stands still with the game.
      {"DefaultWhilePaused", [](game::Load_Reward&) {}, true, 0.f, {{8, 0, false, true, false}}},
      {"Offline", [](game::Load_Reward&) {}, false, 1.f, {{0, 0, false, false, true}, {7, 0, false, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacementWorld p(adverts_up_for(0.01));
    if (!c.online) p.offline();
    engine::GameObject& panel = p.panel("Transit");
    engine::GameObject& next = p.panel("Next");
    auto& l = p.add<game::Load_Reward>(panel);
    l.This_P = panel;
    l.Next_P = next;
    c.set(l);
    p.w->time().set_time_scale(c.time_scale);
    panel.set_active(true);
    p.frames(1);
    double now = 0;
    for (const Moment& m : c.moments) {
      SCOPED_TRACE(m.at);
      p.run(m.at - now);
      now = m.at;
      EXPECT_EQ(p.since(What::Show, AdKind::Interstitial), m.interstitials_shown);
      EXPECT_EQ(p.shown(BannerFormat::Medium), m.medium);
      EXPECT_EQ(panel.active_self(), m.this_open);
      EXPECT_EQ(next.active_self(), m.next_open);
    }
    if (c.name == std::string("PausePanel")) {
      EXPECT_TRUE(p.w.logged("Showing Ad"));
    }
  }
}

// Closed by something else before its hand-over, the panel opens nothing later and
// takes down the medium banner it showed.
TEST(LoadReward, APanelClosedBeforeItsHandOverHandsOverToNothing) {
  PlacementWorld p(adverts_up_for(0.01));
  engine::GameObject& panel = p.panel("Transit");
  engine::GameObject& next = p.panel("Next");
  auto& l = p.add<game::Load_Reward>(panel);
  l.This_P = panel;
  l.Next_P = next;
  panel.set_active(true);
  p.run(3.5);
  ASSERT_TRUE(p.shown(BannerFormat::Medium));
  panel.set_active(false);
  p.frames(1);
  EXPECT_FALSE(p.shown(BannerFormat::Medium));
  EXPECT_FALSE(l.AD);
  p.run(4);
  EXPECT_FALSE(next.active_self());
}

// The refresh runs on the 1st, 4th, 7th, ... activation of any Gameplay_MB in the run.
TEST(GameplayMB, RefreshesOnTheFirstAndEveryThirdActivationAcrossPanels) {
  PlacementWorld p;
  p.manager->ShowMediumBanner(platform::AdPosition::BottomLeft);
  std::vector<engine::GameObject*> panels;
  for (const char* name : {"Play1", "Play2", "Play3"}) {
    panels.push_back(&p.panel(name));
    p.add<game::Gameplay_MB>(*panels.back());
  }
  const char* kRefresh = ".....Notification_Destroy.....";
  const std::vector<std::pair<int, std::size_t>> openings = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}};
  const std::vector<std::int32_t> counter_after = {1, 2, 0, 1, 2, 0, 1};
  for (std::size_t i = 0; i < openings.size(); ++i) {
    SCOPED_TRACE(i + 1);
    panels[openings[i].first]->set_active(true);
    p.frames(1);
    EXPECT_EQ(p.w.log_count(kRefresh), openings[i].second);
    EXPECT_EQ(game::Gameplay_MB::dsty_MRban, counter_after[i]);
    if (i == 0) {
      EXPECT_FALSE(p.shown(BannerFormat::Medium)) << "thrown away for a fresh one";
      EXPECT_FALSE(p.shown(BannerFormat::Small));
      p.run(5.9);
      EXPECT_FALSE(p.w.logged(".....Notification_Done....."));
      p.run(0.2);
      EXPECT_TRUE(p.w.logged(".....Notification_Done....."));
      EXPECT_TRUE(p.shown(BannerFormat::Small)) << "shown at the top again";
    }
    panels[openings[i].first]->set_active(false);
    p.frames(1);
  }
  // A restart starts the cycle again, as a new process would.
  engine::Registry::global().reset_statics();
  EXPECT_EQ(game::Gameplay_MB::dsty_MRban, 0);
}

}  // namespace
