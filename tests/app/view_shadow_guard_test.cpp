#include <gtest/gtest.h>

#include "app/view/shadow_guard.h"

using app::view::ShadowGuard;

namespace {

// The shadow map goes off only after two seconds under the frame rate while it is drawn;
// a good count, a count without the map, or the key starts the count again.
TEST(ShadowGuard, GoesOffAfterTwoSlowSecondsWithTheMapAndTheKeySwitchesIt) {
  ShadowGuard g;
  EXPECT_TRUE(g.on());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.count(40, true));
  EXPECT_FALSE(g.count(60, true)) << "a good half second starts the count again";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.count(40, true));
  EXPECT_FALSE(g.count(30, false)) << "slow without the map (a menu, a load) is not the map's doing";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.count(50, true));
  EXPECT_TRUE(g.on());
  EXPECT_TRUE(g.count(50, true));
  EXPECT_FALSE(g.on());
  EXPECT_FALSE(g.count(10, true)) << "off stays off";
  g.toggle();
  EXPECT_TRUE(g.on());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.count(40, true));
  EXPECT_TRUE(g.count(40, true));
  g.toggle();
  EXPECT_TRUE(g.on());
  g.toggle();
  EXPECT_FALSE(g.on()) << "the key turns it off as well";
}

}  // namespace
