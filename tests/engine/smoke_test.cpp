/*
 * Smallest check: a fresh world runs and counts three frames.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

TEST(Smoke, WorldRunsFrames) {
  testing_support::TestWorld w;
  w.frames(3);
  EXPECT_EQ(w->time().frame_count(), 3u);
}
