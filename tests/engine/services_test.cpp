/*
 * Checks three services that need little or no world around them: the random numbers, the
 * simulated device and the console log. The random tests use fixed seeds, so a failure repeats on
 * each run. The device tests look at its start values and at what it records, and the console
 * tests look at its size limit and at writing from several threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/device/device.h"
#include "engine/log/console.h"
#include "engine/random/random.h"
#include "support/test_world.h"

namespace {

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random a(7), b(7), c(8);
  std::vector<int> seq_a, seq_b, seq_c;
  for (int i = 0; i < 50; ++i) {
    seq_a.push_back(a.range_inclusive(0, 1000));
    seq_b.push_back(b.range_inclusive(0, 1000));
    seq_c.push_back(c.range_inclusive(0, 1000));
  }
  EXPECT_EQ(seq_a, seq_b);
  EXPECT_NE(seq_a, seq_c);
  // Reseeding must restart the sequence from its first number, not merely change what follows.
  a.reseed(7);
  EXPECT_EQ(a.range_inclusive(0, 1000), seq_a[0]);
}

TEST(RandomTest, WholeNumberRangesKeepTheirEnds) {
  engine::Random r(1);
  // Each flag records that an end value came up at least once. Without them, a range that never
  // reached its ends would still pass the bounds checks in the loop.
  bool low = false, high = false, top_of_exclusive = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range_inclusive(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    low |= v == 1;
    high |= v == 4;
    int x = r.range_exclusive(0, 3);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 3);
    // For the exclusive range 0 to 3 the highest value allowed is 2.
    top_of_exclusive |= x == 2;
    float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
  EXPECT_TRUE(top_of_exclusive);
}

TEST(RandomTest, EmptyOrReversedBoundsGiveTheLowEnd) {
  engine::Random r(3);
  // With the bounds reversed, the first argument is still the answer: 5 and 2 give 5, not 2.
  EXPECT_EQ(r.range_inclusive(5, 2), 5);
  EXPECT_EQ(r.range_inclusive(4, 4), 4);
  EXPECT_EQ(r.range_exclusive(5, 5), 5);
  EXPECT_EQ(r.range_exclusive(5, 1), 5);
  EXPECT_FLOAT_EQ(r.range(2.f, 1.f), 2.f);
}

TEST(DeviceTest, FreshDeviceLooksLikeATypicalPhone) {
  // Run on a device made alone and on a world's device, so the two cannot start out differently.
  auto check = [](const engine::Device& d, const char* which) {
    EXPECT_EQ(d.reachability(), engine::Reachability::LocalNetwork) << which;
    EXPECT_EQ(d.system_memory_mb(), 4096) << which;
    EXPECT_EQ(d.graphics_memory_mb(), 2048) << which;
    EXPECT_FALSE(d.quit_requested()) << which;
    EXPECT_TRUE(d.opened_urls().empty()) << which;
  };
  check(engine::Device{}, "a new device");
  testing_support::TestWorld w;
  check(w->device(), "a new world's device");
}

TEST(DeviceTest, OpenUrlRecordsAndHandsOn) {
  engine::Device d;
  d.open_url("market://details?id=one");  // no handler yet: only recorded
  std::vector<std::string> handled;
  d.set_url_handler([&](const std::string& u) { handled.push_back(u); });
  const std::string odd = "https://example.org/privacy; rm -rf ~";  // handed on as it is
  d.open_url(odd);
  EXPECT_EQ(d.opened_urls(), (std::vector<std::string>{"market://details?id=one", odd}));
  // Only the second address arrives, so setting a handler does not replay what was recorded
  // earlier.
  EXPECT_EQ(handled, (std::vector<std::string>{odd}));
  d.quit();
  EXPECT_TRUE(d.quit_requested());
}

TEST(ConsoleTest, RingDropsTheOldestButKeepsCounting) {
  // Room for three lines and six written: "one", "two" and "three" are dropped, yet the total
  // still counts them.
  engine::Console c(3);
  for (const char* line : {"one", "two", "three", "four", "five"}) c.log(line);
  c.error("five");
  EXPECT_EQ(c.texts(), (std::vector<std::string>{"four", "five", "five"}));
  EXPECT_EQ(c.lines().back().level, engine::LogLevel::Error);
  EXPECT_EQ(c.total_written(), 6u);
  EXPECT_FALSE(c.contains_line("one"));
  EXPECT_TRUE(c.contains_line("four"));
  EXPECT_FALSE(c.contains_line("fou"));  // exact lines only
  EXPECT_TRUE(c.contains_text("ou"));
  // The level plays no part in the match: one "five" was logged and the other was an error.
  EXPECT_EQ(c.count_line("five"), 2u);
  c.clear();
  EXPECT_TRUE(c.texts().empty());
  c.warning("six");
  // clear() empties the lines but not the total, so 6 becomes 7.
  EXPECT_EQ(c.total_written(), 7u);
}

TEST(ConsoleTest, ThreadsMayLogAtOnce) {
  // Far more room than the 4 * 500 = 2000 lines written, so none is dropped and the line count
  // must equal the total.
  engine::Console c(100000);
  constexpr int kThreads = 4, kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&c, t] {
      for (int i = 0; i < kLines; ++i) c.log("sdk thread " + std::to_string(t));
    });
  for (int i = 0; i < kLines; ++i) (void)c.contains_text("thread");  // reading meanwhile is fine too
  // The threads must have finished before the counts below mean anything, and destroying a thread
  // that was not joined would end the program.
  for (auto& th : threads) th.join();
  EXPECT_EQ(c.total_written(), std::size_t{kThreads * kLines});
  EXPECT_EQ(c.lines().size(), std::size_t{kThreads * kLines});
  // Counting per thread shows that lines did not get mixed up, which the total alone would miss.
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(c.count_line("sdk thread " + std::to_string(t)), std::size_t{kLines});
}

}  // namespace
