/*
 * Exercises the UI widgets and the bindings that connect them to game code by name. A stub menu
 * component is registered for reflection, and bindings aimed at it are fired directly or through
 * buttons and sliders; its counters and fields then show what really ran. Faults are expected as
 * returned text when a binding is fired alone, and as log lines when a list or a button fires it,
 * with the remaining handlers still running. The last test reaches the widgets themselves through
 * the registry, the way scripts do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/reflect/registry.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using engine::Binding;
using engine::Value;
using testing_support::TestWorld;

namespace {

// What a game menu looks like to a binding: operations with and without an argument.
class MenuStub : public engine::Behaviour {
 public:
  int pings = 0;
  // Starts at a value no test sets, as volume does, so a call that never arrived cannot pass for
  // one that did.
  int level = -1;
  float volume = -1;
  // Lets a test run its own code in the middle of a binding call, for instance to destroy the
  // button being clicked.
  std::function<void()> on_ping;
  void ping() {
    ++pings;
    if (on_ping) on_ping();
  }
  bool held = false;
  void set_level(int l) { level = l; }
  void set_volume(float v) { volume = v; }
  void boom() { throw std::runtime_error("menu exploded"); }
  // Bindings find only what is named here. held is given as a field, not an operation, to cover
  // bindings that assign a value instead of calling something.
  static void reflect(engine::TypeBuilder<MenuStub>& t) {
    t.op("ping", &MenuStub::ping).op("set_level", &MenuStub::set_level).op("set_volume", &MenuStub::set_volume);
    t.op("boom", &MenuStub::boom).field("held", &MenuStub::held);
  }
};

struct UiTest : ::testing::Test {
  // Members are built before this body runs, so the stub is already attached when its type is
  // registered; that is early enough, because the name is looked up only when a test uses it. The
  // members below depend on their order: the world, then the object, then its component.
  UiTest() { engine::Registry::global().add<MenuStub>("UiMenuStub"); }
  TestWorld w;
  engine::GameObject& menu_obj = w->create_object("Menu");
  MenuStub& menu = menu_obj.add_component<MenuStub>();

  Binding bind(std::string op, Value arg = {}) { return {menu_obj.ref(), "UiMenuStub", std::move(op), std::move(arg)}; }
};

TEST_F(UiTest, BindingFaultsComeBackAsTextNeverAsCrash) {
  auto& lonely = w->create_object("Lonely");
  Binding gone = bind("ping");
  {
    auto& doomed = w->create_object("Doomed");
    gone.target = doomed.ref();
    w->destroy(doomed);
    // The frame lets the destruction take effect, so the binding is fired at an object that is
    // really gone.
    w.frames(1);
  }
  struct Case {
    const char* what;
    Binding b;
    const char* error_part;
  };
  const Case cases[] = {
      {"empty target", {{}, "UiMenuStub", "ping"}, "target object is missing"},
      {"destroyed target", gone, "target object is missing"},
      {"missing component", {lonely.ref(), "UiMenuStub", "ping"}, "no component UiMenuStub"},
      {"unregistered name", {menu_obj.ref(), "NoSuchType", "ping"}, "no component NoSuchType"},
      {"missing operation", bind("pong"), "no operation pong"},
      {"argument of the wrong kind", bind("set_level", Value(std::string("two"))), "does not fit"},
      {"operation throws", bind("boom"), "menu exploded"},
      {"SetActive without a bool", {menu_obj.ref(), "GameObject", "SetActive", Value(std::string("x"))}, "bool"},
      {"unknown GameObject operation", {menu_obj.ref(), "GameObject", "Fly"}, "no operation Fly"},
      {"a field without a value", bind("held"), "needs a value"},
      {"a field given the wrong kind", bind("held", Value(std::string("very"))), "does not fit"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_NO_THROW(err = engine::fire_binding(c.b)) << c.what;
    // Only a part of the message is compared, so the wording around it may change freely.
    EXPECT_NE(err.find(c.error_part), std::string::npos) << c.what << ": " << err;
  }
  // No faulty case may have a side effect: pong must not end up as ping, and SetActive with a text
  // must leave the menu active.
  EXPECT_EQ(menu.pings, 0);
  EXPECT_TRUE(menu_obj.active_self());
}

// A list of bindings runs to its end: one that fails is an error line naming who fired
// it, and the ones after it still run.
TEST_F(UiTest, ABindingListRunsOnPastAFailureAndSaysWhoFiredIt) {
  // Two pings prove the third binding ran after the second one failed.
  engine::fire_bindings({bind("ping"), bind("pong"), bind("ping")}, "Panel 'Menu': ");
  EXPECT_EQ(menu.pings, 2);
  EXPECT_TRUE(w.logged_part("Panel 'Menu': ")) << "the failing binding's line names who fired it";
  EXPECT_TRUE(w.logged_part("no operation pong"));
}

TEST_F(UiTest, BindingPassesBoundOrDynamicArgument) {
  EXPECT_EQ(engine::fire_binding(bind("set_level", Value(std::int32_t{3}))), "");
  EXPECT_EQ(menu.level, 3);
  // The bound 0.1 is there to lose: with pass_dynamic set, the 0.75 handed over at firing time
  // must win.
  Binding dyn = bind("set_volume", Value(0.1f));
  dyn.pass_dynamic = true;
  EXPECT_EQ(engine::fire_binding(dyn, Value(0.75f)), "");
  EXPECT_FLOAT_EQ(menu.volume, 0.75f);
  // An operation without an argument ignores whatever scene data put there.
  EXPECT_EQ(engine::fire_binding(bind("ping", Value(std::int32_t{9}))), "");
  EXPECT_EQ(menu.pings, 1);
  // A hold button sets a designer field where there is no operation of that name.
  EXPECT_EQ(engine::fire_binding(bind("held", Value(true))), "");
  EXPECT_TRUE(menu.held);
  EXPECT_EQ(engine::check_binding(bind("held", Value(false))), "");
}

TEST_F(UiTest, SetActiveBindingTogglesTheTarget) {
  // No component called GameObject was added; under this name the binding acts on the object
  // itself.
  Binding off{menu_obj.ref(), "GameObject", "SetActive", Value(false)};
  EXPECT_EQ(engine::fire_binding(off), "");
  EXPECT_FALSE(menu_obj.active_self());
  off.argument = Value(true);
  // The target is inactive by now, and the binding must still reach it, or nothing switched off
  // this way could be switched on again.
  EXPECT_EQ(engine::fire_binding(off), "");
  EXPECT_TRUE(menu_obj.active_in_hierarchy());
}

TEST_F(UiTest, OnlyALiveEnabledInteractableButtonReacts) {
  struct Case {
    const char* what;
    bool parent_active, enabled, interactable, reacts;
  };
  const Case cases[] = {
      {"all on", true, true, true, true},
      {"parent inactive", false, true, true, false},
      {"disabled", true, false, true, false},
      {"not interactable", true, true, false, false},
  };
  for (const Case& c : cases) {
    // A new panel and button for each case keep one case's switches from leaking into the next.
    auto& parent = w->create_object("Panel");
    auto& btn_obj = w->create_object("Play", &parent);
    auto& btn = btn_obj.add_component<engine::Button>();
    int heard = 0;
    btn.on_click.push_back(bind("ping"));
    btn.add_listener([&] { ++heard; });
    parent.set_active(c.parent_active);
    btn.set_enabled(c.enabled);
    btn.set_interactable(c.interactable);
    // The menu is shared by all cases, so only the difference in its count belongs to this click.
    int pings_before = menu.pings;
    EXPECT_EQ(btn.click(), c.reacts) << c.what;
    EXPECT_EQ(menu.pings - pings_before, c.reacts ? 1 : 0) << c.what;
    EXPECT_EQ(heard, c.reacts ? 1 : 0) << c.what;
  }
}

TEST_F(UiTest, ButtonLogsFailuresAndGoesOnWithTheRest) {
  auto& btn = w->create_object("Settings").add_component<engine::Button>();
  int heard = 0;
  btn.on_click = {bind("boom"), bind("pong"), bind("ping")};
  btn.add_listener([] { throw std::runtime_error("listener broke"); });
  btn.add_listener([&] { ++heard; });
  // True means that the button reacted, not that its handlers succeeded: two bindings and one
  // listener fail here.
  EXPECT_TRUE(btn.click());
  EXPECT_EQ(menu.pings, 1);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(w.logged_part("menu exploded"));
  EXPECT_TRUE(w.logged_part("no operation pong"));
  EXPECT_TRUE(w.logged_part("listener broke"));
}

TEST_F(UiTest, ButtonThatDestroysItselfOnClickIsSafe) {
  auto& obj = w->create_object("Close");
  auto& btn = obj.add_component<engine::Button>();
  auto gone = obj.ref();
  // The first handler rebinds the button and destroys it; the click still finishes.
  menu.on_ping = [&] {
    // Both lists are emptied while the click is still working through them. The two pings and one
    // listener call expected below mean that the click must finish with the handlers it started
    // with.
    btn.on_click.clear();
    btn.remove_all_listeners();
    // Both bindings ping, so this runs twice and the same object is destroyed a second time within
    // one click, which must do no harm.
    w->destroy(obj);
  };
  btn.on_click = {bind("ping"), bind("ping")};
  int heard = 0;
  btn.add_listener([&] { ++heard; });
  EXPECT_TRUE(btn.click());
  EXPECT_EQ(menu.pings, 2);
  EXPECT_EQ(heard, 1);
  // The handler refers to the button and its object, so it is dropped before the frame that
  // removes them.
  menu.on_ping = nullptr;
  w.frames(1);
  EXPECT_FALSE(gone);
}

TEST_F(UiTest, SliderClampsAndRounds) {
  struct Case {
    float min, max;
    bool whole;
    float in, out;
  };
  const Case cases[] = {
      {0, 1, false, 2, 1},     {0, 1, false, -5, 0},   {0, 1, false, 0.25f, 0.25f},
      {0, 10, true, 3.4f, 3},  {0, 10, true, 3.6f, 4}, {0, 10, true, 42, 10},
      {1, 0, false, 5, 1},  // bounds given the wrong way round still clamp
  };
  for (const Case& c : cases) {
    auto& s = w->create_object("Slider").add_component<engine::Slider>();
    // Bounds and rounding are set before the value, because they are applied when a value is set.
    // With whole numbers in 0 to 10, 3.4 becomes 3, 3.6 becomes 4 and 42 stops at 10.
    s.min_value = c.min;
    s.max_value = c.max;
    s.whole_numbers = c.whole;
    s.set_value(c.in);
    EXPECT_FLOAT_EQ(s.value(), c.out) << c.in << " in [" << c.min << ", " << c.max << "]";
    s.set_value_without_notify(c.in);
    EXPECT_FLOAT_EQ(s.value(), c.out) << "without notify";
  }
}

TEST_F(UiTest, SliderNotifiesOnlyWhenTheValueChanges) {
  auto& s = w->create_object("Volume").add_component<engine::Slider>();
  s.max_value = 10;
  // No argument is bound here: the slider supplies its new value when it fires.
  Binding dyn = bind("set_volume");
  dyn.pass_dynamic = true;
  s.on_value_changed.push_back(dyn);
  std::vector<float> heard;
  s.add_listener([&](float v) { heard.push_back(v); });

  s.set_value(4);
  s.set_value(4);  // same value
  s.set_value_without_notify(6);
  s.set_value(6);   // already there, silently
  s.set_value(12);  // clamps to 10: a change
  s.set_value(11);  // clamps to 10 again: none
  // 6 is missing because the silent call had already moved the slider there, so the set_value(6)
  // after it changed nothing.
  EXPECT_EQ(heard, (std::vector<float>{4, 10}));
  // The binding receives the clamped 10, not the 12 that was asked for.
  EXPECT_FLOAT_EQ(menu.volume, 10);

  // New bounds apply on the next set.
  s.max_value = 3;
  // Lowering the bound leaves the stored value alone, so until the next set it may lie outside the
  // bounds.
  EXPECT_FLOAT_EQ(s.value(), 10);
  s.set_value(10);
  EXPECT_FLOAT_EQ(s.value(), 3);
  // Asking for 10 again still counts as a change, since the comparison is with the clamped result:
  // 10 became 3.
  EXPECT_EQ(heard.back(), 3);
}

TEST_F(UiTest, ImageFillAndNativeSize) {
  auto& img = w->create_object("Bar").add_component<engine::Image>();
  // Only the first entry needs to name std::pair; the list's element type is deduced from it, and
  // the bare braces follow.
  for (auto [in, out] : {std::pair{-0.5f, 0.f}, {0.3f, 0.3f}, {1.7f, 1.f}}) {
    img.set_fill_amount(in);
    EXPECT_FLOAT_EQ(img.fill_amount(), out) << in;
  }
  // The odd position and the 1 by 1 size show that set_native_size() replaces width and height but
  // leaves x and y.
  img.set_rect({10, 20, 1, 1});
  img.native_width = 256;
  img.native_height = 128;
  img.set_native_size();
  EXPECT_FLOAT_EQ(img.rect().x, 10);
  EXPECT_FLOAT_EQ(img.rect().y, 20);
  EXPECT_FLOAT_EQ(img.rect().width, 256);
  EXPECT_FLOAT_EQ(img.rect().height, 128);
}

TEST_F(UiTest, WidgetsAreReachableByTheirNames) {
  auto& obj = w->create_object("Hud");
  auto& text = obj.add_component<engine::Text>();
  auto& slider = obj.add_component<engine::Slider>();
  auto& img = obj.add_component<engine::Image>();
  auto& btn = obj.add_component<engine::Button>();
  auto& plate = w->create_object("Plate").add_component<engine::TextMesh>();
  int slid = 0;
  slider.add_listener([&](float) { ++slid; });

  // Sets a field knowing only its name, with the type looked up from the component's runtime
  // class. A type, field or setter that is not there gives false, as does a value the setter
  // refuses, so each EXPECT_TRUE below covers the whole path.
  auto set = [](engine::Component* c, const char* field, Value v) {
    const auto* t = engine::Registry::global().find(typeid(*c));
    const auto* f = t ? t->field(field) : nullptr;
    return f && f->set && f->set(c, v);
  };
  EXPECT_TRUE(set(obj.get_component("Text"), "text", Value(std::string("Level 3"))));
  EXPECT_TRUE(set(plate.game_object().get_component("TextMesh"), "text", Value(std::string("GC 123"))));
  // The upper bound has to come before the value: the 9 set next is then clamped to 5. Raising
  // min_value to 1 afterwards does not move the slider, so the listener hears one change.
  EXPECT_TRUE(set(obj.get_component("Slider"), "max_value", Value(5.f)));
  EXPECT_TRUE(set(obj.get_component("Slider"), "value", Value(9.f)));
  EXPECT_TRUE(set(obj.get_component("Slider"), "min_value", Value(1.f)));
  EXPECT_TRUE(set(obj.get_component("Image"), "fill_amount", Value(0.5f)));
  EXPECT_TRUE(set(obj.get_component("Image"), "sprite", Value(std::string("star"))));
  EXPECT_TRUE(set(obj.get_component("Button"), "interactable", Value(false)));
  EXPECT_EQ(text.text(), "Level 3");
  EXPECT_EQ(plate.text(), "GC 123");
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_EQ(slid, 1);  // a script moving the slider is heard like a player
  EXPECT_FLOAT_EQ(slider.min_value, 1);
  EXPECT_FLOAT_EQ(img.fill_amount(), 0.5f);
  EXPECT_EQ(img.sprite(), "star");
  EXPECT_FALSE(btn.interactable());

  // Interactable was switched off by name above, and a click would do nothing until it is on
  // again.
  btn.set_interactable(true);
  btn.on_click.push_back(bind("ping"));
  // The empty text means success, as it does for a fired binding; the ping shows that the click
  // went all the way through.
  EXPECT_EQ(engine::Registry::global().call(btn, "click"), "");
  EXPECT_EQ(menu.pings, 1);
}

}  // namespace
