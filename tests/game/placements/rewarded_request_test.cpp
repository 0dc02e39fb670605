// The rewarded request with retry as each requester runs it: the waiting overlay for
// 1 s when an advert is loaded and 7 s when none is, the medium banner hidden where
// the requester says so, and the reward paid once, only to the request whose show put
// the advert on screen, and only while the requester is still the one that asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/reflect/registry.h"
#include "game/placements/DoubleReward.h"
#include "game/placements/Mode_Ads.h"
#include "game/placements/new_AD_Call.h"
#include "placement_fixture.h"

namespace {

using namespace placements_test;
using game::BannerFormat;

enum class Kind { Coins, CoinsOnGamePanel, ModeLock, DoubleCoins };

struct Rig {
  engine::GameObject* panel = nullptr;
  engine::GameObject* overlay = nullptr;
  engine::GameObject* lock = nullptr;
  std::function<void()> tap;
};

// One panel with its requester and a hidden waiting overlay; the balance starts at 1500.
Rig build(PlacementWorld& p, Kind kind, const std::string& name = "Panel") {
  Rig r;
  r.panel = &p.panel(name);
  r.overlay = &p.w->create_object(name + "Wait", r.panel);
  r.overlay->set_active(false);
  p.w->prefs().set_int("cashin", 1500);
  if (kind == Kind::DoubleCoins) {
    auto& d = p.add<game::DoubleReward>(*r.panel);
    d.Reward = *r.overlay;
    r.tap = [&d] { d.Get_Coins(); };
  } else {
    auto& c = p.add<game::new_AD_Call>(*r.panel);
    c.Reward = *r.overlay;
    c.Game_Pannel = kind == Kind::CoinsOnGamePanel;
    r.tap = [&c] { c.Get_Coins_Velk(); };
    if (kind == Kind::ModeLock) {
      r.lock = &p.w->create_object(name + "Lock", r.panel);
      auto& m = p.add<game::Mode_Ads>(*r.lock);
      m.ModeName = "Bike";
      m.Ad = engine::Ref<game::new_AD_Call>(c);
      r.tap = [&m] { m.OnClick(); };
    }
  }
  r.panel->set_active(true);
  p.frames(1);
  return r;
}

struct Grant {
  Kind kind;
  const char* name;
  bool hides_medium;
  std::string key;
  std::int32_t before, after;  // the stored value before and after one reward
};

const Grant kGrants[] = {
    {Kind::Coins, "Coins", false, "cashin", 1500, 1500 + game::new_AD_Call::kCoinsPerAdvert},
    {Kind::CoinsOnGamePanel, "CoinsOnGamePanel", true, "cashin", 1500, 1500 + game::new_AD_Call::kCoinsPerAdvert},
    {Kind::ModeLock, "ModeLock", false, "ModeBike", 0, 1},
    {Kind::DoubleCoins, "DoubleCoins", true, "cashin", 1500, 3000},
};

TEST(RewardedRequest, OverlayForOneSecondWithAnAdvertAndSevenWithout) {
  for (const Grant& g : kGrants)
    for (bool filled : {true, false}) {
      SCOPED_TRACE(std::string(g.name) + (filled ? " filled" : " no fill"));
      PlacementWorld p(filled ? std::initializer_list<const char*>{} : std::initializer_list<const char*>{"rewarded"});
      p.manager->ShowMediumBanner(platform::AdPosition::BottomLeft);
      p.frames(1);
      ASSERT_TRUE(p.shown(BannerFormat::Medium));
      Rig r = build(p, g.kind);
      p.w->prefs().set_int("LoadReward", 7);
      r.tap();
      EXPECT_EQ(p.pref("LoadReward"), 0);
      EXPECT_EQ(p.shown(BannerFormat::Medium), !g.hides_medium);
      p.run(0.95);
      EXPECT_TRUE(r.overlay->active_self());
      p.run(0.1);
      EXPECT_EQ(r.overlay->active_self(), !filled);
      if (filled) {
        EXPECT_EQ(p.since(What::Show, "rewarded"), 1u);
        p.run(5.5);  // the reward point; the game hears of it once the advert closes
        p.close_ad();
        EXPECT_EQ(p.pref(g.key), g.after);
        // The in-level panel shows its medium banner again once it has paid.
        EXPECT_EQ(p.shown(BannerFormat::Medium), g.kind != Kind::DoubleCoins);
        continue;
      }
      p.run(5.85);
      EXPECT_TRUE(r.overlay->active_self()) << "6.95 s after the tap";
      p.run(0.1);
      EXPECT_FALSE(r.overlay->active_self()) << "7.05 s after the tap";
      EXPECT_EQ(p.since(What::Show, "rewarded"), 0u) << "nothing to show, twice";
      EXPECT_EQ(p.since(What::Request, "rewarded"), 3u) << "a load between the shows, down the three tiers";
      p.run(10);
      EXPECT_EQ(p.pref(g.key), g.before);
    }
}

TEST(RewardedRequest, AnAdvertThatFillsDuringTheWaitIsShownAtTheSecondTry) {
  PlacementWorld p({"rewarded"});
  Rig r = build(p, Kind::ModeLock);
  r.tap();
  p.run(0.5);
  p.fill_all("rewarded");  // the load after the first show fills
  p.run(6.55);
  EXPECT_FALSE(r.overlay->active_self());
  EXPECT_EQ(p.since(What::Show, "rewarded"), 1u);
  p.run(5.5);
  p.close_ad();
  EXPECT_EQ(p.pref("ModeBike"), 1);
  EXPECT_FALSE(r.lock->active_self()) << "the lock is gone";
}

// A binding or a script names the reward of the generic request: an operation of any
// component as `call` names one, or one of the placement's own.
TEST(RewardedRequest, TheGenericRequestTakesItsRewardByName) {
  PlacementWorld p;
  Rig r = build(p, Kind::Coins);
  auto& call = *r.panel->get_component<game::new_AD_Call>();
  EXPECT_EQ(engine::Registry::global().call(call, "ShowVideo_Generic", engine::Value(std::string("Chk_Coins"))), "");
  p.run(6.6);
  p.close_ad();
  EXPECT_EQ(p.pref("cashin"), 1600);
}

enum class Change { None, CloseFirst, Deactivated, DeactivatedAndBack, Destroyed, LockHidden };

void apply(PlacementWorld& p, const Rig& r, Change c) {
  if (c == Change::Deactivated || c == Change::DeactivatedAndBack) r.panel->set_active(false);
  if (c == Change::DeactivatedAndBack) {
    p.frames(1);
    r.panel->set_active(true);
  }
  if (c == Change::Destroyed) p.w->destroy(*r.panel);
  if (c == Change::LockHidden) r.lock->set_active(false);
}

// What happens to the requester before its first show, or while its advert is up.
TEST(RewardedRequest, TheRewardIsPaidOnceAndOnlyToTheRequesterAsItWas) {
  struct Case {
    const char* name;
    Change change;
    bool before_show;
    bool paid;
  };
  const Case cases[] = {
      {"Nothing", Change::None, false, true},
      {"CloseReportedFirst", Change::CloseFirst, false, true},
      {"DeactivatedDuringTheAdvert", Change::Deactivated, false, false},
      {"DeactivatedAndBackDuringTheAdvert", Change::DeactivatedAndBack, false, false},
      {"LockHiddenDuringTheAdvert", Change::LockHidden, false, false},
      {"DeactivatedBeforeTheShow", Change::Deactivated, true, false},
      {"DeactivatedAndBackBeforeTheShow", Change::DeactivatedAndBack, true, false},
      {"DestroyedBeforeTheShow", Change::Destroyed, true, false},
  };
  for (const Grant& g : kGrants) {
    if (g.kind == Kind::CoinsOnGamePanel) continue;
    for (const Case& c : cases) {
      if (c.change == Change::LockHidden && g.kind != Kind::ModeLock) continue;
      SCOPED_TRACE(std::string(g.name) + " " + c.name);
      PlacementWorld p;
      p.sdk->simulation().close_before_reward = c.change == Change::CloseFirst;
      Rig r = build(p, g.kind);
      r.tap();
      if (c.before_show) {
        p.run(0.5);
        apply(p, r, c.change);
        p.run(0.6);
        // A requester that is gone or was closed shows no advert that could not pay.
        EXPECT_EQ(p.since(What::Show, "rewarded"), 0u);
        p.run(7);
      } else {
        p.run(1.1);
        ASSERT_EQ(p.since(What::Show, "rewarded"), 1u);
        apply(p, r, c.change);
        p.run(5.5);
        p.close_ad();
        p.frames(2);
      }
      EXPECT_EQ(p.pref(g.key), c.paid ? g.after : g.before);
      // The callback the manager still holds, called again, pays nothing more.
      if (game::AdmobAdsManager::NotifyReward) game::AdmobAdsManager::NotifyReward();
      EXPECT_EQ(p.pref(g.key), c.paid ? g.after : g.before);
    }
  }
}

// Two screens wait for an advert at once. The first screen's second show puts on
// screen the advert that the second screen's load brought: it pays the first screen,
// once, and the second screen's request runs out without a reward.
TEST(RewardedRequest, TwoScreensNeverPayEachOthersRewards) {
  PlacementWorld p({"rewarded"});
  Rig coins = build(p, Kind::Coins, "Shop");
  Rig lock = build(p, Kind::ModeLock, "Modes");
  p.w->prefs().set_int("cashin", 1500);
  coins.tap();  // its first show at 1 s finds nothing, nor does its load down the tiers
  p.run(3);
  p.fill_all("rewarded");
  lock.tap();  // its first show at 4 s finds nothing; its load fills
  p.run(4.1);  // 7 s: the coins' second show
  ASSERT_EQ(p.since(What::Show, "rewarded"), 1u);
  EXPECT_FALSE(coins.overlay->active_self());
  p.run(5.5);  // the reward point; the lock's second show waits behind the advert
  p.close_ad();
  p.run(1);
  EXPECT_EQ(p.pref("cashin"), 1600);
  EXPECT_EQ(p.pref("ModeBike"), 0);
  EXPECT_TRUE(lock.lock->active_self());
  EXPECT_FALSE(lock.overlay->active_self());
  EXPECT_EQ(p.since(What::Show, "rewarded"), 1u);
}

}  // namespace
