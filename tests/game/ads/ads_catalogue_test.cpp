// The unit-id catalogue, the ad-event catalogue and hook, and the fallback lists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "game/ads/AdUnitCatalogue.h"
#include "game/ads/AdmobGAEvents.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/FallbackEvent.h"
#include "manager_fixture.h"
#include "support/test_world.h"

namespace {

using game::AdmobGAEvents;
using game::unit_id_for;

// The format name picks the record's field and the tier picks the entry within it. Three names,
// small_banner, adaptive_banner and smart_banner, share the small_banner field.
TEST(AdUnitCatalogue, MapsEveryQaFormatAndTierToItsField) {
  const game::AdmobId ids = admanager_test::ids_for("r");
  struct Case {
    const char* format;
    const char* ids;  // the record's format part
  } cases[] = {
      {"interstitial", "interstitial"},
      {"interstitial_set2", "interstitial_set2"},
      {"static_interstitial", "static_interstitial"},
      {"video", "video"},
      {"rewarded", "rewarded"},
      {"rewarded_interstitial", "rewarded_interstitial"},
      {"small_banner", "small_banner"},
      {"adaptive_banner", "small_banner"},
      {"smart_banner", "small_banner"},
      {"medium_banner", "medium_banner"},
      {"app_open", "app_open"},
  };
  // For example, "adaptive_banner" with tier 1 must give "r/small_banner/1". The format and tier
  // are printed on failure because the loop makes 33 checks.
  for (const Case& c : cases)
    for (int tier = 0; tier < 3; ++tier)
      EXPECT_EQ(unit_id_for(ids, c.format, tier), std::string("r/") + c.ids + "/" + std::to_string(tier))
          << c.format << " " << tier;
  // A tier on either side of 0 to 2 gives an empty id, and so does a name that is not a format in
  // full, such as "banner".
  EXPECT_EQ(unit_id_for(ids, "interstitial", 3), "");
  EXPECT_EQ(unit_id_for(ids, "interstitial", -1), "");
  EXPECT_EQ(unit_id_for(ids, "banner", 0), "");
  EXPECT_EQ(unit_id_for(ids, "all", 0), "");
}

TEST(AdmobGAEvents, NamesFollowTheCatalogueOrder) {
  const auto& names = game::AdmobGAEvents_names();
  // The size is asserted, not just expected, so the loop below runs only on a full list.
  ASSERT_EQ(names.size(), 230u);
  std::set<std::string> unique;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each entry's number must equal its position, so the values run from 0 to 229 without a gap.
    // This does not catch a repeated name, which is why the names also go into a set.
    EXPECT_EQ(names[i].second, static_cast<int>(i));
    unique.insert(names[i].first);
  }
  EXPECT_EQ(unique.size(), 230u);
  EXPECT_EQ(game::to_string(AdmobGAEvents::InterstitialAdNoInventorylow), "InterstitialAdNoInventorylow");
  EXPECT_EQ(game::to_string(AdmobGAEvents::RewardedAdFailedToShow), "RewardedAdFailedToShow");
  // This pins one value inside the list: an entry added or removed before it would shift the
  // number.
  EXPECT_EQ(static_cast<int>(AdmobGAEvents::RewardedAdFailedToShow), 149);
  EXPECT_EQ(game::to_string(AdmobGAEvents::SmallBannerOflline), "SmallBannerOflline");
  // 230 is one past the last entry, and a value without a name is written as its decimal number.
  EXPECT_EQ(game::to_string(static_cast<AdmobGAEvents>(230)), "230");
}

TEST(AdmobGA_Helper, OnlyTheTwoOfflineValuesWriteALine) {
  testing_support::TestWorld w;
  struct Case {
    AdmobGAEvents event;
    std::vector<std::string> lines;
  } cases[] = {
      {AdmobGAEvents::InterstialOffline, {"GG >> Admob_iad_ShowCall_Offline"}},
      {AdmobGAEvents::StaticInterstialOffline, {"GG >> Admob_iadStatic_ShowCall_Offline"}},
      {AdmobGAEvents::SmallBannerOflline, {}},
      {AdmobGAEvents::RewardOFline, {}},
      {AdmobGAEvents::Initializing, {}},
      {AdmobGAEvents::InterstitialAdLoadedHigh, {}},
  };
  for (const Case& c : cases) {
    // Clearing before each call leaves only that event's lines in the console, so the empty lists
    // really prove silence.
    engine::console().clear();
    game::AdmobGA_Helper::GA_Log(c.event);
    EXPECT_EQ(engine::console().texts(), c.lines) << game::to_string(c.event);
  }
}

// A stand-in owner whose load operation counts its runs and re-arms like a request.
class Loader : public engine::Behaviour {
 public:
  // The list is static, so it is shared by every Loader and outlives the test world. The test
  // therefore clears it both before and after use.
  static inline game::FallbackEvent<Loader> fallback;
  int runs = 0;
  void load() {
    ++runs;
    // This adds to the list while fire() is still going through it. If fire() also ran the new
    // entries, each run would add another and it would never end.
    fallback.subscribe(*this, &Loader::load);
  }
};

TEST(FallbackEvent, FiresOncePerSubscriptionAndForgetsOwnersThatAreGone) {
  testing_support::TestWorld w;
  auto& obj = w->create_object("loader");
  Loader& a = obj.add_component<Loader>();
  Loader::fallback.clear();
  Loader::fallback.subscribe(a, &Loader::load);
  Loader::fallback.subscribe(a, &Loader::load);
  Loader::fallback.fire();
  EXPECT_EQ(a.runs, 2) << "once per subscription, on the list as it was";
  // Firing does not use entries up: the two subscriptions made above stay, and each of the two
  // runs added one more.
  EXPECT_EQ(Loader::fallback.subscriptions(), 4u);
  Loader::fallback.unsubscribe(a, &Loader::load);
  // One unsubscribe removes a single matching entry, not all four.
  EXPECT_EQ(Loader::fallback.subscriptions(), 3u);

  w->destroy(obj);
  w.frames(1);
  // The three entries left were never unsubscribed by hand, yet the list counts as unarmed once
  // their owner is gone.
  EXPECT_FALSE(Loader::fallback.armed());
  Loader::fallback.fire();  // must not reach the destroyed owner
  Loader::fallback.clear();
}

}  // namespace
