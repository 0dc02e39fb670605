// The timed bars: Loading_Bar loads a scene once its bar is full, Loading_Exit swaps
// panels. Both start again from 0 each time they are shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/shell/Loading_Bar.h"
#include "game/shell/Loading_Exit.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// A panel with a bar and its label, in a scene with a "Next" to go to.
template <class Bar>
struct BarScene {
  explicit BarScene(float speed, float time_scale = 1.f) {
    game::register_types();
    // The scale is set before the scene is built, so components meet it while they are being
    // created. The Loading_Exit test on normal time depends on this order.
    w->time().set_time_scale(time_scale);
    w->set_build_list({{"Start", [speed](engine::World& world) { build(world, speed); }},
                       {"Next", [](engine::World& world) { world.create_object("NextRoot"); }}});
    // The scene is built inside this call, which is why its objects can be looked up on the next
    // lines without running a frame.
    w->load_scene_now(0);
    panel = w->find("Panel");
    // These plain pointers belong to the "Start" scene. Once the world has switched to "Next" they
    // must not be used, so the tests then look only at the scene's name.
    bar = panel->get_component<Bar>();
    slider = w->find("Panel/slider")->get_component<engine::Slider>();
    text = w->find("Panel/displayText")->get_component<engine::Text>();
  }
  static void build(engine::World& world, float speed) {
    auto& panel = world.create_object("Panel");
    auto& slider = world.create_object("slider", &panel).add_component<engine::Slider>();
    auto& text = world.create_object("displayText", &panel).add_component<engine::Text>();
    auto& b = panel.add_component<Bar>();
    b.slider = slider;
    b.displayText = text;
    b.Speed = speed;
    // The two bar types have different fields, so the choice must be made at compile time; with an
    // ordinary if, neither type would compile.
    if constexpr (std::is_same_v<Bar, game::Loading_Bar>) {
      b.Next_Scene = "Next";
    } else {
      b.This_P = world.create_object("This_P");
      b.Next_P = world.create_object("Next_P");
      // Built the wrong way round: the component puts them right.
      b.This_P->set_active(false);
    }
  }
  void hide_and_show() {
    panel->set_active(false);
    panel->set_active(true);
  }

  TestWorld w;
  engine::GameObject* panel = nullptr;
  Bar* bar = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* text = nullptr;
};

using LoadingBarScene = BarScene<game::Loading_Bar>;
using LoadingExitScene = BarScene<game::Loading_Exit>;

TEST(Loading_Bar, DoneAndLoadScheduledOnTheFirstFrameThatPasses99) {
  // The speed is added once per frame. At 33 the third frame reaches exactly 99, which isn't
  // enough, and the fourth passes it with 132. At 150 the first frame does.
  for (float speed : {1.f, 0.7f, 3.f, 33.f, 150.f}) {
    SCOPED_TRACE(speed);
    LoadingBarScene s(speed);
    int frames = 0;
    // The frame limit ends the loop if the bar stops moving; the slowest speed, 0.7, needs about
    // 142 frames.
    while (s.bar->CurrentValue() <= 99.f && frames < 1000) {
      EXPECT_NE(s.text->text(), " Done ");
      EXPECT_EQ(s.bar->check, 0);
      ASSERT_FALSE(s.bar->is_invoking("wait"));
      s.w.frames(1);
      ++frames;
    }
    EXPECT_EQ(s.text->text(), " Done ");
    // At speed 0.7 the bar stops counting as unfinished near 99.4, yet the slider must read
    // exactly 1, so a finished bar is not just the value divided by 100.
    EXPECT_EQ(s.slider->value(), 1.f);
    EXPECT_EQ(s.bar->check, 1);
    EXPECT_TRUE(s.bar->is_invoking("wait"));
    s.w.frames(5);
    EXPECT_EQ(s.w->active_scene().name(), "Start");
    s.w.frames(2);
    EXPECT_EQ(s.w->active_scene().name(), "Next") << "loads 0.1 s later";
  }
}

TEST(Loading_Bar, BarFollowsTheTimeScale) {
  LoadingBarScene s(1.f, 0.5f);
  // After 100 frames the raw value is 100, and the time scale of 0.5 turns it into half a bar.
  s.w.frames(100);
  EXPECT_FLOAT_EQ(s.slider->value(), 0.5f);
  EXPECT_EQ(s.text->text(), "50%");
  EXPECT_EQ(s.bar->check, 0) << "at half speed the raw value must pass 198";
}

TEST(Loading_Bar, SchedulesOncePerShowingAndRestartsFromZero) {
  // At speed 5 the value reaches 100 on frame 20, so most of the 120 frames run with the bar
  // already full.
  LoadingBarScene s(5.f);
  s.bar->Next_Scene = "Nowhere";  // the load fails, so the screen stays to be counted
  const std::string failed = "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings";
  s.w.frames(120);
  EXPECT_EQ(s.w.log_count(failed), 1u) << "a full bar keeps passing 99 but loads once";
  EXPECT_EQ(s.text->text(), " Done ");

  s.hide_and_show();
  // No frame has run since the panel came back, so showing it must do the reset by itself.
  EXPECT_EQ(s.bar->CurrentValue(), 0.f);
  EXPECT_EQ(s.slider->value(), 0.f);
  EXPECT_EQ(s.text->text(), "0%");
  EXPECT_EQ(s.bar->check, 0);
  s.w.frames(120);
  EXPECT_EQ(s.w.log_count(failed), 2u) << "shown again, it schedules again";
}

TEST(Loading_Bar, CurrentValueIsAPropertyThatRunsTheBarUpdate) {
  // With a speed of 0 the value can come only from the assignment below. No frame runs either, so
  // the label has to change inside the property's setter.
  LoadingBarScene s(0.f);
  const engine::TypeInfo* t = engine::Registry::global().find("Loading_Bar");
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(t->field("CurrentValue")->set(s.bar, engine::Value(42.f)));
  EXPECT_EQ(s.bar->currentValue, 42.f);
  EXPECT_EQ(s.text->text(), "42%");
}

TEST(Loading_Exit, SwapsPanelsWhenFull) {
  // This bar counts from 0 to 1, not to 100. Four steps of 0.25 fill it, and since 0.25 is exact
  // in binary the labels are exact too.
  LoadingExitScene s(0.25f);
  engine::GameObject* this_p = s.bar->This_P.get();
  engine::GameObject* next_p = s.bar->Next_P.get();
  // The panels are already the right way round before the first frame.
  EXPECT_TRUE(this_p->active_self());
  EXPECT_FALSE(next_p->active_self());
  const char* labels[] = {"25%", "50%", "75%"};
  for (const char* label : labels) {
    s.w.frames(1);
    EXPECT_EQ(s.text->text(), label);
    EXPECT_TRUE(this_p->active_self());
  }
  s.w.frames(1);
  EXPECT_EQ(s.text->text(), " Done ");
  EXPECT_FALSE(this_p->active_self());
  EXPECT_TRUE(next_p->active_self());
  EXPECT_EQ(s.bar->check, 1);

  // Every showing starts over with the first panel.
  s.hide_and_show();
  EXPECT_EQ(s.slider->value(), 0.f);
  EXPECT_EQ(s.bar->check, 0);
  EXPECT_TRUE(this_p->active_self());
  EXPECT_FALSE(next_p->active_self());
}

TEST(Loading_Exit, CreationRestoresNormalTime) {
  // The scale of 0.001 is in force when the component is created, and no frame runs before the
  // check.
  LoadingExitScene s(0.1f, 0.001f);
  EXPECT_EQ(s.w->time().time_scale(), 1.f);
}

}  // namespace
