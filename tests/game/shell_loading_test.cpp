// The background loading screens: when they start, how their bar moves, and that the
// scene switch waits for both the loader and a full bar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingGP.h"
#include "game/shell/LoadingTN.h"
#include "game/shell/number_text.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

enum class Kind { Loading, LoadingGP, LoadingTN };

// The names must equal the registered type names, because one test passes them to the registry's
// lookup.
const char* name_of(Kind k) {
  switch (k) {
    case Kind::Loading: return "Loading";
    case Kind::LoadingGP: return "LoadingGP";
    case Kind::LoadingTN: return "LoadingTN";
  }
  return "?";
}

// Returning the common base lets one set of tests drive all three loaders. LoadingTN leaves the
// switch and is handled by the last line, so every path returns a loader.
game::BackgroundLoader& add_loader(engine::GameObject& o, Kind kind) {
  switch (kind) {
    case Kind::Loading: return o.add_component<game::Loading>();
    case Kind::LoadingGP: return o.add_component<game::LoadingGP>();
    case Kind::LoadingTN: break;
  }
  return o.add_component<game::LoadingTN>();
}

// A start scene with one loading panel, and the scene it opens.
struct Screen {
  Screen(Kind kind, float speed, float time_scale = 1.f) {
    game::register_types();
    w->time().set_time_scale(time_scale);
    w->set_build_list({{"Start",
                        [kind, speed](engine::World& world) {
                          auto& panel = world.create_object("Panel");
                          auto& slider = world.create_object("slider", &panel).add_component<engine::Slider>();
                          auto& text = world.create_object("displayText", &panel).add_component<engine::Text>();
                          auto& l = add_loader(panel, kind);
                          l.Next_Scene = "Next";
                          l.slider = slider;
                          l.displayText = text;
                          l.Speed = speed;
                        }},
                       {"Next", [](engine::World& world) { world.create_object("NextRoot"); }}});
    w->load_scene_now(0);
    // Looking up the base type finds whichever of the three loaders the panel was given.
    loader = w->find("Panel")->get_component<game::BackgroundLoader>();
    slider = w->find("Panel/slider")->get_component<engine::Slider>();
    text = w->find("Panel/displayText")->get_component<engine::Text>();
    // The widgets go with the scene switch; keep them readable for the checks after it.
    keep = {slider->shared_from_this(), text->shared_from_this()};
  }
  bool in_start() { return w->active_scene().name() == "Start"; }
  // Runs frames until `done` holds: how many it took, or -1 after `limit`.
  int frames_until(const std::function<bool()>& done, int limit = 2000, double dt = 1.0 / 60) {
    for (int n = 1; n <= limit; ++n) {
      w.frames(1, dt);
      if (done()) return n;
    }
    return -1;
  }
  // Runs frames until the load has begun (the "Pro :" line), then returns.
  void until_load_starts() { ASSERT_GT(frames_until([this] { return w.logged_part("Pro :"); }), 0); }

  TestWorld w;
  // Not held by keep, unlike the two widgets, so it must not be used after the scene switch.
  game::BackgroundLoader* loader = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* text = nullptr;
  std::vector<std::shared_ptr<engine::Component>> keep;
};

TEST(LoadingScreen, FirstActivationSchedulesTheLoadAfterItsDelay) {
  struct Case {
    Kind kind;
    const char* call;
    double delay;
  };
  for (Case c : {Case{Kind::Loading, "Waitloading", 0.5}, Case{Kind::LoadingGP, "Waitloading", 0.5},
                 Case{Kind::LoadingTN, "LoadingWait", 0.002}}) {
    SCOPED_TRACE(name_of(c.kind));
    Screen s(c.kind, 0.001f);
    EXPECT_TRUE(s.loader->is_invoking(c.call));
    // The delay is cut into quarters. For 0.5 the call must still be pending at 0.375 and gone
    // once the fourth step reaches 0.5.
    s.w.frames(3, c.delay / 4);
    EXPECT_TRUE(s.loader->is_invoking(c.call)) << "still waiting at three quarters of the delay";
    s.w.frames(1, c.delay / 4);
    EXPECT_FALSE(s.loader->is_invoking(c.call));
    EXPECT_FALSE(s.w.logged_part("Pro :")) << "the routine waits one frame before it loads";
    s.w.frames(1);
    EXPECT_TRUE(s.w.logged("Pro :0")) << "the loader's progress as the engine prints a float";
    // A second activation does not start a second load.
    s.loader->game_object().set_active(false);
    s.loader->game_object().set_active(true);
    EXPECT_FALSE(s.loader->is_invoking(c.call));
  }
}

TEST(LoadingScreen, ScenesAndScriptsReachTheLoadersByName) {
  for (Kind kind : {Kind::Loading, Kind::LoadingGP, Kind::LoadingTN}) {
    SCOPED_TRACE(name_of(kind));
    Screen s(kind, 0.01f);
    const engine::TypeInfo* t = engine::Registry::global().find(name_of(kind));
    ASSERT_NE(t, nullptr);
    for (const char* f : {"Next_Scene", "slider", "displayText", "Speed"}) EXPECT_NE(t->field(f), nullptr) << f;
    EXPECT_NE(t->operation("LoadingWait"), nullptr);
    // LoadingWait exists on all three loaders, while Waitloading is missing from LoadingTN. That
    // matches the call names in the delay test.
    EXPECT_EQ(t->operation("Waitloading") != nullptr, kind != Kind::LoadingTN);
    ASSERT_NE(t->operation("LoadScene"), nullptr);
    EXPECT_TRUE(t->operation("LoadScene")->is_routine);
    // Started by name (a button or an animation event), the routine runs.
    s.loader->cancel_invoke();
    EXPECT_EQ(engine::Registry::global().call(*s.loader, "LoadScene"), "");
    s.w.frames(1);
    EXPECT_TRUE(s.w.logged("Pro :0"));
  }
}

TEST(LoadingScreen, AFullBarStillWaitsForTheLoader) {
  for (Kind kind : {Kind::Loading, Kind::LoadingGP, Kind::LoadingTN}) {
    SCOPED_TRACE(name_of(kind));
    Screen s(kind, 1e4f);  // fills the bar on the first frame
    s.w->set_background_load_seconds(1.0);
    s.until_load_starts();
    int frames = 0;
    while (s.in_start() && frames < 200) {
      s.w.frames(1);
      ++frames;
      // The frame that switches the scene has already changed the label to "Done", so the full-bar
      // checks must be skipped for it.
      if (!s.in_start()) break;
      EXPECT_EQ(s.slider->value(), 1.f);
      ASSERT_EQ(s.text->text(), "100%") << "frame " << frames;
    }
    EXPECT_EQ(s.w->active_scene().name(), "Next");
    // The start scene is gone by now; the label can be read only because keep still holds it.
    EXPECT_EQ(s.text->text(), "Done") << "the label's last word before the switch";
    // One second at 60 frames per second is 60 frames. The margin of one allows for where in a
    // frame the load begins and ends.
    EXPECT_NEAR(frames, 60, 1) << "switches once the loader is ready after one second";
  }
}

// Frames from the bar's first movement until it is full.
int frames_to_fill(Screen& s) {
  // The frame that first moves the bar is counted as the leading 1 in the sum below. A bar that
  // moves but never fills gives 1 + -1 = 0, which equals none of the expected counts.
  if (s.frames_until([&] { return s.slider->value() > 0; }) < 0) return -1;
  return 1 + s.frames_until([&] { return s.slider->value() == 1.f; });
}

TEST(LoadingScreen, BarAdvancePerFrame) {
  struct Case {
    Kind kind;
    float speed;
    float time_scale;
    int frames;
  };
  // Speeds whose steps are exact binary fractions, so the frame counts are exact.
  for (Case c : {Case{Kind::Loading, 3.125f, 1.f, 32}, Case{Kind::Loading, 3.125f, 0.5f, 64},
                 Case{Kind::Loading, 3.125f, 0.25f, 128}, Case{Kind::LoadingGP, 1.f / 32, 1.f, 32},
                 Case{Kind::LoadingGP, 1.f / 32, 0.5f, 32}}) {
    SCOPED_TRACE(std::string(name_of(c.kind)) + " at time scale " + std::to_string(c.time_scale));
    Screen s(c.kind, c.speed, c.time_scale);
    EXPECT_EQ(frames_to_fill(s), c.frames);
  }
}

TEST(LoadingScreen, LoadingTNDividesSpeedByTheLastFrameTime) {
  Screen s(Kind::LoadingTN, 0.0002f);
  s.w->set_background_load_seconds(100);  // keep the screen up
  s.until_load_starts();
  // The bar may have moved before the load began, so only the difference made by each single frame
  // is compared.
  float before = s.slider->value();
  s.w.frames(1, 0.02);
  // The step is Speed divided by the frame time: 0.0002 / 0.02 = 0.01. With 0.04 it drops to
  // 0.005, and at half time scale the 0.04 counts as 0.02 and gives 0.01 again.
  EXPECT_NEAR(s.slider->value() - before, 0.01f, 1e-5f);
  before = s.slider->value();
  s.w.frames(1, 0.04);
  EXPECT_NEAR(s.slider->value() - before, 0.005f, 1e-5f) << "a longer frame moves the bar less";
  before = s.slider->value();
  s.w->time().set_time_scale(0.5f);
  s.w.frames(1, 0.04);
  EXPECT_NEAR(s.slider->value() - before, 0.01f, 1e-5f) << "the frame time is game time";
}

TEST(LoadingScreen, LoadingTNFrameWithoutGameTimeKeepsTheBarANumber) {
  struct Case {
    float speed;
    float expected;
  };
  // With a frame time of 0, the division 0.0002 / 0 is infinite and must end as a full bar, while
  // 0 / 0 is not a number and must leave the bar at 0.
  for (Case c : {Case{0.0002f, 1.f}, Case{0.f, 0.f}}) {
    SCOPED_TRACE(c.speed);
    Screen s(Kind::LoadingTN, c.speed);
    s.w->set_background_load_seconds(100);
    s.until_load_starts();
    // Time stops only after the load has begun, so the scheduled delay has already been waited
    // out.
    s.w->time().set_time_scale(0);
    s.w.frames(3);
    EXPECT_TRUE(std::isfinite(s.slider->value()));
    EXPECT_EQ(s.slider->value(), c.expected);
    EXPECT_EQ(s.text->text(), game::percent_text(c.expected));
  }
}

TEST(LoadingScreen, UnknownSceneKeepsTheScreenUp) {
  Screen s(Kind::LoadingGP, 0.1f);
  // Replaced after the scene is built but before the half-second delay ends, so the loader meets
  // the unknown name when it tries to load. Three seconds leave ample time for that.
  s.loader->Next_Scene = "Nowhere";
  s.w.run_for(3);
  EXPECT_TRUE(s.in_start());
  EXPECT_TRUE(s.w.logged_part("Nowhere"));
  // The progress line must not appear, because no load ever started.
  EXPECT_FALSE(s.w.logged_part("Pro :"));
}

TEST(NumberText, PercentIsCutToAWholeNumberAndFloatsPrintShortest) {
  struct Pct {
    float v;
    const char* text;
  };
  // The value is cut, not rounded, so 0.999 gives 99. The float 0.29 is slightly below 0.29:
  // multiplied in double precision it would give 28.999999 and be cut to 28, while a float product
  // rounds to 29. Not-a-number must print as 0%.
  for (Pct c : {Pct{0, "0%"}, Pct{0.5f, "50%"}, Pct{0.29f, "29%"}, Pct{0.999f, "99%"}, Pct{1, "100%"},
                Pct{NAN, "0%"}})
    EXPECT_EQ(game::percent_text(c.v), c.text) << c.v;
  struct Flt {
    float v;
    const char* text;
  };
  // The nearest float to 0.9 is about 0.89999998; the text must be the shortest one that still
  // identifies the float.
  for (Flt c : {Flt{0, "0"}, Flt{0.9f, "0.9"}, Flt{1, "1"}, Flt{0.45f, "0.45"}})
    EXPECT_EQ(game::float_text(c.v), c.text) << c.v;
}

}  // namespace
