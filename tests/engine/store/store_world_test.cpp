// When the engine hands the store's groups to the disk: every frame ends a group, and
// a scene load and the app going to the background wait until it is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "engine/time/clock.h"

namespace {

// A memory store that writes down what the engine asks of it.
class WatchedStore final : public engine::PrefsStore {
 public:
  std::vector<std::string> calls;
  std::map<std::string, engine::PrefValue> all() const override { return {}; }
  const engine::PrefValue* find(std::string_view) const override { return nullptr; }
  void write(std::string_view key, const engine::PrefValue&) override { calls.push_back("write " + std::string(key)); }
  void commit() override { calls.push_back("commit"); }
  bool flush() override {
    calls.push_back("flush");
    return true;
  }
  bool saw(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
};

TEST(StoreInTheWorld, FramesEndGroupsAndSceneLoadsAndTheBackgroundFlush) {
  engine::ManualClock clock;
  WatchedStore store;
  engine::World world(clock, store);
  world.set_build_list({{"One", [](engine::World& w) { w.prefs().set_int("built", 1); }}, {"Two", {}}});
  world.load_scene_now(0);
  EXPECT_EQ(store.calls.front(), "flush") << "a scene load saves the old scene's progress first";

  store.calls.clear();
  clock.advance(1.0 / 60);
  world.frame();
  EXPECT_EQ(store.calls.back(), "commit") << "each frame ends with a commit";

  store.calls.clear();
  world.set_app_paused(true);
  EXPECT_TRUE(store.saw("flush")) << "an app in the background may be killed without a word";
  store.calls.clear();
  clock.advance(1.0 / 60);
  world.frame();
  EXPECT_TRUE(store.saw("commit")) << "paused frames still end their group";
  world.set_app_paused(false);

  store.calls.clear();
  world.load_scene("Two");
  clock.advance(1.0 / 60);
  world.frame();
  ASSERT_TRUE(store.saw("flush"));
  EXPECT_EQ(store.calls.back(), "commit");
}

}  // namespace
