// The window draws what the simulated ads SDK has on screen: shown banners as strips,
// a full-screen advert as a card over everything, nothing once they are gone.
#include <gtest/gtest.h>

#include <memory>

#include "app/view/draw_list.h"
#include "platform/ads/mobile_ads.h"
#include "support/test_world.h"

namespace {

struct AdvertsView : ::testing::Test {
  AdvertsView() {
    auto s = std::make_shared<platform::MobileAds>(w.world());
    sdk = s.get();
    w->set_service(s);
  }
  testing_support::TestWorld w;
  platform::MobileAds* sdk = nullptr;
};

TEST_F(AdvertsView, ShownBannerIsAStripOnlyWhileVisibleAndLoaded) {
  platform::BannerView banner(*sdk, "banner-high", platform::AdSize::medium_rectangle(),
                              platform::AdPosition::BottomLeft);
  banner.show();
  EXPECT_TRUE(app::view::build_draw_list(w.world()).adverts.empty()) << "nothing loaded yet";
  banner.load_ad({});
  w.run_for(1.0);
  auto list = app::view::build_draw_list(w.world());
  ASSERT_EQ(list.adverts.size(), 1u);
  EXPECT_FALSE(list.adverts[0].full_screen);
  EXPECT_EQ(list.adverts[0].label, "banner-high");
  EXPECT_EQ(list.adverts[0].rect.x, 0.f) << "bottom-left";
  banner.hide();
  EXPECT_TRUE(app::view::build_draw_list(w.world()).adverts.empty());
}

TEST_F(AdvertsView, FullScreenAdvertIsACardUntilItCloses) {
  sdk->simulation().show_time = 0;  // up until the player closes it
  platform::InterstitialAd ad(*sdk, "interstitial-high");
  ad.load_ad({});
  w.run_for(1.0);
  ad.show();
  w.frames(2);
  auto list = app::view::build_draw_list(w.world());
  ASSERT_EQ(list.adverts.size(), 1u);
  EXPECT_TRUE(list.adverts[0].full_screen);
  EXPECT_EQ(list.adverts[0].label, "interstitial-high");
  sdk->close_full_screen();
  w.frames(2);
  EXPECT_TRUE(app::view::build_draw_list(w.world()).adverts.empty());
  EXPECT_FALSE(w->app_paused());
}

}  // namespace
