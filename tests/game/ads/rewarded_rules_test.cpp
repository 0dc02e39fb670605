// The rewarded formats beyond the happy path: shows with nothing loaded, the stored
// callback, "LoadReward" and "Showing2XRewarded", and a reward paid at most once per
// show whatever order the SDK's events come in, or whoever is gone by then.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs_store.h"
#include "game/shell/Constantss.h"
#include "manager_fixture.h"

namespace {

using namespace admanager_test;
using game::AdLoadingStatus;

struct Booted : ManagerWorld {
  Booted() {
    boot();
    leave_start_scene();
    settle();  // the start-up rewarded video is loaded at High
  }
  engine::PrefsStore& prefs() { return w.prefs(); }
};

TEST(RewardedRules, AShowWithNothingLoadedWritesZeroAndKeepsTheLastCallback) {
  ManagerWorld m;  // not booted: no advert objects at all
  int first = 0, second = 0;
  m.mark();
  m.manager->ShowRewardedVideo([&] { ++first; });
  m.manager->ShowRewardedVideo([&] { ++second; });
  EXPECT_EQ(m.w.prefs().get_int("LoadReward", -1), 0);
  EXPECT_EQ(m.lines(), (Lines{"GG >> Admob:rad:ShowCall", "Reward ?????????????????", "Reward 00000000000000000000000",
                              "GG >> Admob:rad:ShowCall", "Reward ?????????????????",
                              "Reward 00000000000000000000000"}));
  ASSERT_TRUE(AdmobAdsManager::NotifyReward);
  AdmobAdsManager::NotifyReward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "the second callback is the one stored";
  m.boot();
  m.run(10);
  EXPECT_EQ(second, 1) << "nothing was shown, so nothing is paid";
}

TEST(RewardedRules, OnlyADoubledRewardFlagIsResetByAShow) {
  const struct {
    int before, after;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Booted m;
    m.prefs().set_int("Showing2XRewarded", c.before);
    m.manager->ShowRewardedVideo([] {});
    EXPECT_EQ(m.prefs().get_int("Showing2XRewarded", -1), c.after);
    EXPECT_EQ(m.prefs().get_int("LoadReward", -1), 1);
  }
}

// The SDK may say "earned" twice, or close before it says "earned": one payment each time.
TEST(RewardedRules, ARewardIsPaidOnceWhateverTheOrderOfTheSdksEvents) {
  enum Order { EarnTwice, CloseFirst, CloseBetween };
  for (Order order : {EarnTwice, CloseFirst, CloseBetween}) {
    SCOPED_TRACE(order);
    Booted m;
    int paid = 0;
    auto shown = m.manager->rewardBasedVideoHighEcpm;
    m.manager->ShowRewardedVideo([&] { ++paid; });
    m.frames(2);
    // The SDK's thread raises these; the manager acts on them at the next frame.
    if (order == EarnTwice) {
      shown->on_user_earned_reward.raise({});
      shown->on_user_earned_reward.raise({});
      shown->on_ad_closed.raise();
    } else if (order == CloseFirst) {
      shown->on_ad_closed.raise();
      shown->on_user_earned_reward.raise({});
    } else {
      shown->on_user_earned_reward.raise({});
      shown->on_ad_closed.raise();
      shown->on_user_earned_reward.raise({});
    }
    m.sdk->close_full_screen();
    m.run(1);
    EXPECT_EQ(paid, 1);
    EXPECT_NE(m.manager->rewardBasedVideoHighEcpm, shown) << "a fresh advert took the shown one's place";
  }
}

TEST(RewardedRules, ARewardFollowsItsShowNotTheLatestCallback) {
  Booted m;
  int first = 0, later = 0;
  auto shown = m.manager->rewardBasedVideoHighEcpm;
  m.manager->ShowRewardedVideo([&] { ++first; });
  m.frames(2);
  // A second show request while the first advert is up finds nothing loaded.
  m.manager->ShowRewardedVideo([&] { ++later; });
  EXPECT_EQ(m.prefs().get_int("LoadReward", -1), 0);
  shown->on_user_earned_reward.raise({});
  m.close_ad();  // the game's code runs again once the app is back
  EXPECT_EQ(first, 1);
  EXPECT_EQ(later, 0);
}

// The manager's object goes after the advert closed and before the SDK's late reward:
// its handlers find nobody, and neither the button's callback nor the manager is called.
TEST(RewardedRules, NothingIsCalledWhenTheManagerIsGoneBeforeTheReward) {
  Booted m;
  auto shown = m.manager->rewardBasedVideoHighEcpm;
  m.sdk->simulation().watch_in_full = false;
  m.manager->ShowRewardedVideoBtnEvent();
  m.frames(2);
  m.close_ad();
  m.w->destroy(m.manager->game_object());
  m.frames(1);
  ASSERT_EQ(AdmobAdsManager::Instance.get(), nullptr);
  shown->on_user_earned_reward.raise({});
  ASSERT_TRUE(AdmobAdsManager::NotifyReward);
  AdmobAdsManager::NotifyReward();  // the stored callback holds the manager weakly
  m.run(8);
  EXPECT_FALSE(m.w.logged("Reward Successfully Given!"));
  EXPECT_FALSE(m.w.logged("GG >> give reward to user after watching rAd_H_Ecpm"));
}

TEST(RewardedRules, TheRewardButtonPaysThroughTheManager) {
  Booted m;
  m.manager->ShowRewardedVideoBtnEvent();
  m.run(6);
  m.close_ad();
  EXPECT_EQ(m.w.log_count("Reward Successfully Given!"), 1u);
}

// The SDK refuses the show while another advert is up: no payment and no new request.
TEST(RewardedRules, AFailedShowPaysNothingAndAsksForNothing) {
  Booted m;
  int paid = 0;
  m.manager->ShowInterstitial();
  m.frames(2);
  ASSERT_TRUE(m.sdk->full_screen_showing());
  m.manager->ShowRewardedVideo([&] { ++paid; });
  m.frames(2);
  m.close_ad();
  EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NotLoaded);
  EXPECT_TRUE(m.w.logged("GG >> Admob:rad:FailedToShow"));
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(m.requests("rewarded", kHigh), 1u);
  EXPECT_TRUE(m.manager->IsRewardedAdReady()) << "the advert was never shown";
}

TEST(RewardedRules, NoFillAnywhereEndsWithTheFlagsAtHighAndTheNextCallStartsOver) {
  ManagerWorld m;
  for (int t : {kHigh, kMedium, kLow}) m.refuse("rewarded", t);
  m.boot();
  m.run(5);
  EXPECT_EQ(m.requests("rewarded", kLow), 1u);
  EXPECT_TRUE(AdmobAdsManager::RewardVideo_High_ECPM);
  EXPECT_FALSE(AdmobAdsManager::RewardVideo_Medium_Ecpm || AdmobAdsManager::RewardVideo_Low_Ecpm);
  EXPECT_EQ(AdmobAdsManager::rAdStatus, AdLoadingStatus::NoInventory);
  m.manager->LoadRewardedVideo();
  m.run(5);
  EXPECT_EQ(m.requests("rewarded", kHigh), 2u);
  EXPECT_EQ(m.requests("rewarded", kLow), 2u);
}

TEST(RewardedRules, RewardedInterstitialByTheConvenienceIsOnlyRequestedWhenNoneIsLoaded) {
  Booted m;
  int paid = 0;
  m.manager->showRewardedVideoAd([&] { ++paid; });
  EXPECT_EQ(m.requests("rewarded_interstitial", kHigh), 1u);
  m.settle();
  EXPECT_EQ(paid, 0) << "the callback of a show that only asked is dropped";
  EXPECT_TRUE(m.manager->IsRewardedInterstitialAdReady());
  m.manager->showRewardedVideoAd([&] { ++paid; });
  m.run(1);
  m.close_ad();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(m.shows("rewarded_interstitial", kHigh), 1u);
}

TEST(RewardedRules, RemoteConfigZeroKeepsTheVideoFormatsFromLoading) {
  ManagerWorld m;
  game::Constantss::adsRemoteConfigStatus = "0";
  m.boot();
  m.manager->LoadRewardedInterstitial();
  m.manager->LoadVideo();
  m.run(2);
  EXPECT_EQ(m.requests("rewarded", kHigh), 0u);
  EXPECT_EQ(m.requests("rewarded_interstitial", kHigh), 0u);
  EXPECT_EQ(m.requests("video", kHigh), 0u);
  EXPECT_EQ(m.requests("interstitial", kHigh), 1u);
}

}  // namespace
