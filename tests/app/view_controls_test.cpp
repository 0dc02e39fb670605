// What the player reads: every button of every scene says what it does (words or an
// icon), and every caption fits its box at the reference size, broken only between words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/caption_fit.h"
#include "app/view/draw_list.h"
#include "app/view/pictures.h"
#include "content/build_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/vehicle/DriveButton.h"
#include "support/test_world.h"

namespace {

using app::view::fit_caption;

// Problems of one object: a control with nothing to read, or a caption that overflows.
void check_object(const engine::GameObject& o, std::vector<std::string>& problems) {
  const auto* img = o.get_component<engine::Image>();
  app::view::Picture pic = img ? app::view::picture(img->sprite()) : app::view::Picture{};
  const bool own = app::view::has_own_caption(o);
  if (o.get_component<engine::Button>() || o.get_component<platform::DriveButton>()) {
    if (!own && pic.icon == app::view::Icon::None && pic.caption.empty())
      problems.push_back(o.path() + ": a button with neither words nor an icon");
    if (!own && !pic.caption.empty() && img) {
      const app::view::FaceLayout f = app::view::face_layout(pic, img->rect());
      if (!fit_caption(pic.caption, f.font_size, f.words).fits)
        problems.push_back(o.path() + ": the caption \"" + pic.caption + "\" does not fit");
    }
  }
  if (const auto* t = o.get_component<engine::Text>(); t && !t->text().empty())
    if (!fit_caption(t->text(), t->font_size, t->rect()).fits)
      problems.push_back(o.path() + ": the text \"" + t->text() + "\" does not fit");
}

TEST(ViewControls, EveryControlOfEverySceneSaysWhatItDoesAndFits) {
  content::register_types();
  testing_support::TestWorld w;
  w->set_build_list(content::build_list());
  int controls = 0;
  for (int i = 0; i < w->scene_count(); ++i) {
    SCOPED_TRACE(w->scene_name_at(i));
    w->load_scene_now(i);
    w.frames(2);
    std::vector<std::string> problems;
    // Hidden panels too: every one of them is shown at some point.
    w->for_each_object([&](engine::GameObject& o) {
      if (o.get_component<engine::Button>() || o.get_component<platform::DriveButton>()) ++controls;
      check_object(o, problems);
      return true;
    });
    EXPECT_EQ(problems, std::vector<std::string>{});
  }
  EXPECT_GT(controls, 100) << "the walk reached the scenes' panels";
}

TEST(ViewControls, CaptionsShrinkOrBreakBetweenWordsNeverInside) {
  struct Case {
    std::string text;
    float size;
    engine::LayoutRect box;
    std::vector<std::string> lines;
    bool shrunk, fits;
  };
  const Case cases[] = {
      {"PLAY", 64, {0, 0, 400, 160}, {"PLAY"}, false, true},
      // One word too wide: smaller, whole.
      {"STUNTS", 72, {0, 0, 180, 180}, {"STUNTS"}, true, true},
      {"DAILY", 72, {0, 0, 180, 180}, {"DAILY"}, true, true},
      // Two words in a tall box: a line each, at a size both fit.
      {"TIME TRIAL", 72, {0, 0, 180, 180}, {"TIME", "TRIAL"}, true, true},
      {"Do you really want to quit?", 48, {0, 0, 700, 120}, {"Do you really want to", "quit?"}, false, true},
      {"Line one\nLine two", 30, {0, 0, 400, 100}, {"Line one", "Line two"}, false, true},
      // Far too long for its box even at the smallest readable size.
      {"SUPERCALIFRAGILISTIC", 60, {0, 0, 60, 40}, {"SUPERCALIFRAGILISTIC"}, true, false},
      {"", 40, {0, 0, 100, 50}, {""}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const app::view::CaptionLayout l = fit_caption(c.text, c.size, c.box);
    EXPECT_EQ(l.lines, c.lines);
    EXPECT_EQ(l.font_size < c.size, c.shrunk);
    EXPECT_EQ(l.fits, c.fits);
    if (!l.fits) continue;
    for (const std::string& line : l.lines) EXPECT_LE(app::view::caption_width(line, l.font_size), c.box.width);
  }
}

}  // namespace
