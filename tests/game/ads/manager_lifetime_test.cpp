// Advert objects come and go with every close; none may be left behind.
#include <gtest/gtest.h>

#include "manager_fixture.h"

namespace {

using namespace admanager_test;

TEST(ManagerLifetime, ManyCyclesLeaveNoAdvertObjectBehind) {
  ManagerWorld m;
  m.boot();
  m.leave_start_scene();
  ASSERT_EQ(m.sdk->live_objects(), 17u);
  for (int cycle = 0; cycle < 30; ++cycle) {
    SCOPED_TRACE(cycle);
    m.manager->LoadInterstitial_Set2();
    m.manager->LoadStaticInterstitial();
    m.settle();
    if (cycle % 3 == 2)
      m.manager->ShowStaticInterstitial();
    else
      m.manager->ShowInterstitial();
    m.frames(2);
    ASSERT_TRUE(m.sdk->full_screen_showing());
    m.close_ad();
    EXPECT_EQ(m.sdk->live_objects(), 17u);
  }
  EXPECT_EQ(m.shows("interstitial", kHigh) + m.shows("interstitial_set2", kHigh) +
                m.shows("static_interstitial", kHigh),
            30u);
  // The manager's object goes: its adverts go with it.
  m.w->destroy(m.manager->game_object());
  m.frames(1);
  EXPECT_EQ(m.sdk->live_objects(), 0u);
}

}  // namespace
