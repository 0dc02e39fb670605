// The ad manager as the start-up scene places it: its ids, its test switch, and that it
// starts the SDK and outlives the switch to the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/build_list.h"
#include "game/ads/AdUnitCatalogue.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/ads/mobile_ads.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The format names that unit_id_for is asked for; with three tiers each, nine formats give 27 ids.
const char* const kFormats[] = {"interstitial", "interstitial_set2", "static_interstitial", "video", "rewarded",
                                "rewarded_interstitial", "small_banner", "medium_banner", "app_open"};

// Collects the ids of all formats and tiers in a set. Equal ids fold into one, so the size shows
// whether they differ: a single repeat would give 26 instead of 27.
std::set<std::string> every_unit(const game::AdmobId& ids) {
  std::set<std::string> out;
  for (const char* f : kFormats)
    for (int tier = 0; tier < 3; ++tier) out.insert(game::unit_id_for(ids, f, tier));
  return out;
}

// Prepares the types and the build list but loads no scene, so that a test can first install a
// service the scene will use.
struct AdsScene : ::testing::Test {
  AdsScene() {
    content::register_types();
    w->set_build_list(content::build_list());
  }
  // Finds the manager by object name in the current world, and gives null if the object or its
  // component is missing.
  game::AdmobAdsManager* manager() {
    auto* o = w->find("AdsManager");
    return o ? o->get_component<game::AdmobAdsManager>() : nullptr;
  }
  TestWorld w;
};

TEST_F(AdsScene, TheStartUpSceneServesProductionIdsAndKeepsTestIdsApart) {
  w->load_scene_now(0);
  game::AdmobAdsManager* m = manager();
  ASSERT_NE(m, nullptr);
  // No frame has run yet, so the instance is in place as soon as the scene is loaded.
  EXPECT_EQ(game::AdmobAdsManager::Instance.get(), m);
  EXPECT_FALSE(m->ADS_Test);
  EXPECT_EQ(m->ADMOB_ID, m->AndroidAdmob_ID);
  EXPECT_EQ(game::unit_id_for(m->ADMOB_ID, "interstitial", 0), "ca-app-pub-prod/interstitial-high");

  // 27 different unit ids per record (the three small banners share theirs), none of
  // them shared between the records.
  std::set<std::string> prod = every_unit(m->AndroidAdmob_ID), test = every_unit(m->TestAdmob_ID);
  EXPECT_EQ(prod.size(), 27u);
  EXPECT_EQ(test.size(), 27u);
  for (const std::string& id : prod) {
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(id.rfind("ca-app-pub-prod/", 0), 0u) << id;
    EXPECT_EQ(test.count(id), 0u) << id;
  }
  for (const std::string& id : test) EXPECT_EQ(id.rfind("ca-app-pub-test/", 0), 0u) << id;
  EXPECT_NE(m->AndroidAdmob_ID.ADMOB_APP_ID, m->TestAdmob_ID.ADMOB_APP_ID);
}

TEST_F(AdsScene, TheManagerStartsTheSdkAndOutlivesTheSplash) {
  auto ads = std::make_shared<platform::MobileAds>(w.world());
  // The service goes in before the load, so it is there when the manager starts.
  w->set_service(ads);
  w->load_scene_now(0);
  int frames = 0;
  // The limit of 600 frames turns a splash that never ends into a failed assertion instead of a
  // hang.
  while (w->active_scene().name() != "MainMenu" && frames < 600) {
    w.frames(1);
    ++frames;
  }
  ASSERT_EQ(w->active_scene().name(), "MainMenu");
  game::AdmobAdsManager* m = manager();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(game::AdmobAdsManager::Instance.get(), m);
  EXPECT_TRUE(m->isAdmobInitialized);
  // Exactly one request, so the change of scene must not have asked for the same ad again.
  EXPECT_EQ(ads->count(platform::AdRecord::What::Request, "ca-app-pub-prod/interstitial-high"), 1u);
  EXPECT_TRUE(w.logged("GG >> Admob:iad:Loaded_H_Ecpm"));
}

}  // namespace
