// The SDK raises advert events on its own threads; the manager's handlers must do their
// work on the main loop only. ThreadSanitizer runs this program too.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "manager_fixture.h"

namespace {

using namespace admanager_test;

TEST(ManagerThreads, EventsFromManyThreadsAreHandledOnTheMainLoop) {
  ManagerWorld m;
  m.refuse("interstitial", kHigh);  // so that Set1's Medium advert has its handlers too
  m.boot();
  m.leave_start_scene();
  m.manager->LoadInterstitial_Set2();
  m.manager->LoadStaticInterstitial();
  m.run(2);
  m.no_fill.clear();

  // Every handler reports to the ad-event hook; note the thread it runs on.
  const std::thread::id main = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::thread::id> reporters;
  game::AdmobGA_Helper::observer = [&](AdmobGAEvents) {
    std::lock_guard lock(mutex);
    reporters.push_back(std::this_thread::get_id());
  };

  // Adverts that have been asked for (so their handlers are on). The raising threads
  // hold their own references: the manager replaces closed adverts meanwhile.
  std::vector<std::shared_ptr<platform::InterstitialAd>> ads = {m.manager->interstitial, m.manager->interstitial2,
                                                                m.manager->interstitialStatic,
                                                                m.manager->interstitial_Set2};
  std::atomic<bool> go{false};
  std::atomic<int> raised{0};
  std::atomic<std::size_t> closes{0};  // Set1 and static report every close, whatever the tier
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < ads.size(); ++i) {
    threads.emplace_back([&, ad = ads[i], i] {
      while (!go) std::this_thread::yield();
      for (int n = 0; n < 50; ++n) {
        switch ((n + static_cast<int>(i)) % 4) {
          case 0: ad->on_ad_loaded.raise(); break;
          case 1: ad->on_ad_failed_to_load.raise(platform::AdError{}); break;
          case 2: ad->on_ad_opening.raise(); break;
          default:
            ad->on_ad_closed.raise();
            if (i < 3) ++closes;
            break;
        }
        ++raised;
      }
    });
  }
  go = true;
  // Frames run meanwhile: real requests, answers and shows go on beside the raised events.
  int frames = 0;
  while (raised < static_cast<int>(ads.size()) * 50 || frames < 10) {
    if (frames % 20 == 0) m.manager->ShowInterstitial();
    m.frames(1);
    ++frames;
    if (frames % 30 == 0 && m.sdk->full_screen_showing()) m.close_ad();
  }
  for (auto& t : threads) t.join();
  m.run(3);
  if (m.sdk->full_screen_showing()) m.close_ad();
  m.run(1);

  std::lock_guard lock(mutex);
  EXPECT_GE(reporters.size(), closes.load());
  EXPECT_GT(closes.load(), 0u);
  for (const auto& id : reporters) ASSERT_EQ(id, main);
}

}  // namespace
