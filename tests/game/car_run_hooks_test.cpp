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
  engine::Ref<engine::GameObject> panel;
  void ping() { ++calls; }
  // These strings are the names the hook calls below look up. "calls" is read as a plain field and
  // "panel" as a reference, and the two kinds leave different messages when a name is not found.
  static void reflect(engine::TypeBuilder<HookProbe>& t) {
    t.instance("inst", &HookProbe::inst)
        .field("calls", &HookProbe::calls)
        .field("panel", &HookProbe::panel)
        .op("ping", &HookProbe::ping);
  }
};

// The steps go from no such type, to a type with nothing alive, to a live component, to a static
// instance, to an unknown op. Each step relies on the state the earlier ones left.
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
  // The hidden probe is created first, so a search that ignored the active state would pick it and
  // leave second.calls at 0.
  hidden.set_active(false);
  auto& second = w->create_object("shown").add_component<HookProbe>();
  EXPECT_TRUE(game::level_hooks::call(w.world(), "HookProbe", "ping"));
  EXPECT_EQ(second.calls, 1) << "the first live one on an active object";
  // The instance is pointed at the probe on the inactive object. The call still reaches it, so a
  // set instance comes before the search and its object need not be active.
  HookProbe::inst = engine::Ref<HookProbe>(first);
  EXPECT_TRUE(game::level_hooks::call(w.world(), "HookProbe", "ping"));
  EXPECT_EQ(first.calls, 1) << "the static instance when it is set";
  // The instance is still set here, so the failure can come only from the op name.
  EXPECT_FALSE(game::level_hooks::call(w.world(), "HookProbe", "nothing"));
  EXPECT_TRUE(w.logged_part("level hook HookProbe.nothing failed: "));
  // The reference is static and outlives this test's world, so it is emptied before another test
  // uses the type.
  HookProbe::inst.reset();
}

// reference() gives nullptr both for an empty field and for a name that does not exist. The
// console tells them apart: "panel" leaves no line, "panell" leaves one.
TEST(LevelHooks, FieldsItNamesAreReadOrTheirAbsenceSaidOnce) {
  game::register_types();
  engine::Registry::global().add<HookProbe>("HookProbe");
  testing_support::TestWorld w;
  auto& probe = w->create_object("probe").add_component<HookProbe>();
  int n = 0;
  EXPECT_EQ(game::level_hooks::reference(probe, "panel"), nullptr);
  EXPECT_FALSE(w.logged_part("level hook")) << "an empty reference is no fault";
  EXPECT_TRUE(game::level_hooks::set_int(probe, "calls", 4));
  // The bool tells whether the field was found; the value comes back through n, here the 4 just
  // written.
  EXPECT_TRUE(game::level_hooks::get_int(probe, "calls", n));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(game::level_hooks::reference(probe, "panell"), nullptr);
  EXPECT_TRUE(w.logged("level hook HookProbe.panell failed: no such reference field"));
  EXPECT_FALSE(game::level_hooks::get_int(probe, "cals", n));
  EXPECT_TRUE(w.logged("level hook HookProbe.cals failed: no such plain field"));
}

}  // namespace
