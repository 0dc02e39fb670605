#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using app::view::CanvasPoint;
using testing_support::TestWorld;

namespace {

TEST(ViewPointer, WindowPixelsMapToTheLetterboxedCanvas) {
  struct Case {
    int w, h;
    float px, py;
    bool on_canvas;
    float cx, cy;
  };
  const Case cases[] = {
      {1920, 1080, 0, 0, true, 0, 0},
      {1920, 1080, 960, 540, true, 960, 540},
      {1280, 720, 640, 360, true, 960, 540},
      {1280, 720, 1279, 719, true, 1918.5f, 1078.5f},
      {1280, 720, 1280, 720, false, 1920, 1080},  // one past the last pixel
      // 5:4: bars above and below, 1280 x 720 of picture from y = 152.
      {1280, 1024, 640, 152, true, 960, 0},
      {1280, 1024, 640, 100, false, 960, -78},
      {1280, 1024, 640, 871, true, 960, 1078.5f},
      {1280, 1024, 640, 900, false, 960, 1122},
      // Wider than 16:9: bars left and right, 1920 x 1080 from x = 320.
      {2560, 1080, 320, 540, true, 0, 540},
      {2560, 1080, 100, 540, false, -220, 540},
      {2560, 1080, 2239, 0, true, 1919, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.px << "," << c.py);
    CanvasPoint p = app::view::window_to_canvas(c.w, c.h, c.px, c.py);
    EXPECT_NEAR(p.x, c.cx, 0.01f);
    EXPECT_NEAR(p.y, c.cy, 0.01f);
    EXPECT_EQ(app::view::on_canvas(p), c.on_canvas);
  }
  EXPECT_FALSE(app::view::on_canvas(app::view::window_to_canvas(0, 0, 0, 0)));  // minimised
  // Odd sizes keep the bars even and the canvas inside the window.
  app::view::Viewport v = app::view::letterbox(1001, 999);
  EXPECT_EQ(v.width, 1001);
  EXPECT_EQ(v.height, 563);
  EXPECT_EQ(v.y, 218);
}

struct Menu {
  TestWorld w;
  std::vector<std::string> clicks;

  engine::Button& button(const char* name, engine::LayoutRect r, engine::GameObject* parent = nullptr) {
    auto& o = w->create_object(name, parent);
    auto& b = o.add_component<engine::Button>();
    b.set_rect(r);
    b.add_listener([this, name] { clicks.push_back(name); });
    return b;
  }
  bool click(float x, float y) { return app::view::click_at(w.world(), {x, y}); }
};

TEST(ViewPointer, AClickReachesOnlyTheTopmostButtonUnderThePointer) {
  Menu m;
  auto& under = m.button("Under", {100, 100, 400, 200});
  auto& over = m.button("Over", {300, 150, 400, 200});
  auto& label = m.w->create_object("Label", &over.game_object()).add_component<engine::Text>();
  label.set_rect({300, 150, 400, 200});

  EXPECT_TRUE(m.click(350, 200));  // where both are: the later one, through its label
  EXPECT_TRUE(m.click(150, 120));  // only the lower one
  EXPECT_FALSE(m.click(800, 600));  // nothing
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Over", "Under"}));

  m.clicks.clear();
  over.set_interactable(false);  // a greyed-out button still covers what is under it
  EXPECT_FALSE(m.click(350, 200));
  over.game_object().set_active(false);  // a hidden one does not
  EXPECT_TRUE(m.click(350, 200));
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Under"}));

  m.clicks.clear();
  auto& icon = m.w->create_object("Icon", &under.game_object()).add_component<engine::Image>();
  icon.set_rect({120, 110, 50, 50});  // a picture on a button presses that button
  EXPECT_TRUE(m.click(130, 120));
  auto& curtain = m.w->create_object("LoadingPanel").add_component<engine::Image>();
  curtain.set_rect({0, 0, 1920, 1080});  // a panel over the menu keeps clicks off it
  EXPECT_FALSE(m.click(130, 120));
  curtain.color_a = 0;  // unless it cannot be seen
  EXPECT_TRUE(m.click(130, 120));
  EXPECT_FALSE(m.click(-5, 120));  // off the canvas, whatever the rectangles say
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Under", "Under"}));
}

TEST(ViewPointer, AButtonClicksWhenReleasedOverItAndNotWhenTheGameDestroysIt) {
  Menu m;
  auto& ok = m.button("Ok", {0, 0, 200, 100});
  app::view::PointerInput pointer;

  pointer.press(m.w.world(), {50, 50});
  EXPECT_EQ(pointer.pressed_button(), &ok);
  EXPECT_TRUE(m.clicks.empty());
  pointer.release(m.w.world(), {150, 60});
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Ok"}));
  EXPECT_EQ(pointer.pressed_button(), nullptr);

  pointer.press(m.w.world(), {50, 50});
  pointer.move({600, 600});
  pointer.release(m.w.world(), {600, 600});  // slid off: taken back
  EXPECT_EQ(m.clicks.size(), 1u);

  pointer.press(m.w.world(), {50, 50});
  m.w->destroy(ok.game_object());
  m.w.frames(1);
  EXPECT_EQ(pointer.pressed_button(), nullptr);
  pointer.release(m.w.world(), {50, 50});
  EXPECT_EQ(m.clicks.size(), 1u);
}

TEST(ViewPointer, DraggingASliderSetsItsValueFromThePositionClamped) {
  TestWorld w;
  auto& o = w->create_object("Volume");
  auto& s = o.add_component<engine::Slider>();
  s.set_rect({400, 500, 1000, 40});
  s.min_value = 0;
  s.max_value = 10;
  std::vector<float> heard;
  s.add_listener([&](float v) { heard.push_back(v); });
  auto& handle = w->create_object("Handle", &o).add_component<engine::Image>();
  handle.set_rect({390, 495, 20, 50});

  struct Step {
    float x;
    float value;
  };
  const Step steps[] = {{400, 0}, {650, 2.5f}, {900, 5}, {1400, 10}, {1700, 10}, {-300, 0}, {1150, 7.5f}};
  app::view::PointerInput pointer;
  pointer.press(w.world(), {395, 520});  // on the handle, a child of the slider
  ASSERT_EQ(pointer.dragged_slider(), &s);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.x);
    pointer.move({st.x, 900});  // the pointer may leave the bar while it drags
    EXPECT_FLOAT_EQ(s.value(), st.value);
  }
  pointer.release(w.world(), {1150, 900});
  EXPECT_EQ(pointer.dragged_slider(), nullptr);
  pointer.move({400, 520});
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 5, 10, 0, 7.5f}));

  s.whole_numbers = true;
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  pointer.press(w.world(), {763, 520});
  EXPECT_FLOAT_EQ(s.value(), 4);  // 3.63 rounded
  pointer.release(w.world(), {763, 520});

  s.interactable = false;  // a loading bar only shows progress
  pointer.press(w.world(), {1300, 520});
  EXPECT_EQ(pointer.dragged_slider(), nullptr);
  EXPECT_FLOAT_EQ(s.value(), 4);

  s.set_rect({400, 500, 0, 40});  // a collapsed bar keeps its value
  EXPECT_FLOAT_EQ(app::view::slider_value_at(s, 900), 4);
}

}  // namespace
