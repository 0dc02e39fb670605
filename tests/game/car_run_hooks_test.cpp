// How a level reaches by type name the components that may not be there, and the one
// console line a hook that cannot be made leaves.
#include <gtest/gtest.h>

#include "car_run_fixture.h"
#include "game/car_levels/level_hooks.h"

namespace {

// Counts calls; the static instance is the one a call goes to when it is set.
class HookProbe : public engine::Behaviour {
 public:
  static inline engine::Ref<HookProbe> inst;
  int calls = 0;
  void ping() { ++calls; }
  static void reflect(engine::TypeBuilder<HookProbe>& t) {
    t.instance("inst", &HookProbe::inst).field("calls", &HookProbe::calls).op("ping", &HookProbe::ping);
  }
};

TEST(LevelHooks, CallReachesTheLiveComponentOrReportsWhyNot) {
  game::register_types();
  engine::Registry::global().add<HookProbe>("HookProbe");
  testing_support::TestWorld w;
  EXPECT_FALSE(game::level_hooks::call(w.world(), "NoSuchComponent", "ping"));
  EXPECT_TRUE(w.logged("level hook NoSuchComponent.ping failed: no such component type"));
  EXPECT_FALSE(game::level_hooks::call(w.world(), "HookProbe", "ping")) << "none alive";
  EXPECT_FALSE(w.logged_part("level hook HookProbe")) << "nothing alive is a plain skip";
  auto& hidden = w->create_object("hidden");
  auto& first = hidden.add_component<HookProbe>();
  hidden.set_active(false);
  auto& second = w->create_object("shown").add_component<HookProbe>();
  EXPECT_TRUE(game::level_hooks::call(w.world(), "HookProbe", "ping"));
  EXPECT_EQ(second.calls, 1) << "the first live one on an active object";
  HookProbe::inst = engine::Ref<HookProbe>(first);
  EXPECT_TRUE(game::level_hooks::call(w.world(), "HookProbe", "ping"));
  EXPECT_EQ(first.calls, 1) << "the static instance when it is set";
  EXPECT_FALSE(game::level_hooks::call(w.world(), "HookProbe", "nothing"));
  EXPECT_TRUE(w.logged_part("level hook HookProbe.nothing failed: "));
  HookProbe::inst.reset();
}

}  // namespace
