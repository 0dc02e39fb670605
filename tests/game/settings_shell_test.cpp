// The quality report, the web links, the click sound and the rating popup's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/reflect/registry.h"
#include "engine/store/prefs_store.h"
#include "game/game_types.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Btn_Click.h"
#include "game/shell/ON_H.h"
#include "game/shell/PP_URL.h"
#include "game/shell/quality_set.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct SettingsShell : ::testing::Test {
  // A new fixture is built for each test, so registration runs again before every one of them. The
  // tests need it because they look up types, fields and operations by name in the global
  // registry.
  SettingsShell() { game::register_types(); }
};

TEST_F(SettingsShell, QualityReportTiers) {
  struct Case {
    float ram, gpu;
    const char* tier;  // nullptr: no tier line
  };
  // The cases sit on the edges of the tiers. Below 2000 of ram or below 1000 of gpu gives the
  // lowest line, 2001 to 2999 the middle one and 3001 the top one. Exactly 2000 and exactly 3000
  // give no tier line.
  const Case cases[] = {
      {1999, 2048, "qualit+++0"}, {4096, 999, "qualit+++0"}, {2000, 1000, nullptr},      {2000, 4000, nullptr},
      {2001, 1000, "qualit+++1"}, {2999, 1000, "qualit+++1"}, {3000, 2048, nullptr},     {3001, 1000, "qualit++++2"},
  };
  const std::vector<std::string> tiers = {"qualit+++0", "qualit+++1", "qualit++++2"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ram) + " / " + std::to_string(c.gpu));
    // Each case gets its own world, so log lines from an earlier case can't add to the counts.
    TestWorld w;
    w->device().set_quality_level(1);
    auto& q = w->create_object("Quality").add_component<game::quality_set>();
    q.lowestramsize = c.ram;
    q.graphicmemory = c.gpu;
    w.frames(1);
    // The closing line "qualit++++21" begins with the top tier's "qualit++++2". These counts
    // therefore hold only while log_count compares whole lines; a substring match would find the
    // top tier in each case.
    for (const std::string& t : tiers) EXPECT_EQ(w.log_count(t), c.tier && t == c.tier ? 1u : 0u) << t;
    EXPECT_EQ(w.log_count("qualit++++21"), 1u);
  }

  TestWorld w;
  // A ram size of 1000 would give the lowest tier in the cases above, so the silence here comes
  // from the stored ab_qualityset value.
  w.prefs().set_int("ab_qualityset", 1);
  w->create_object("Quality").add_component<game::quality_set>().lowestramsize = 1000;
  w.frames(1);
  EXPECT_FALSE(w.logged_part("qualit"));
}

TEST_F(SettingsShell, LinksOpenTheConfiguredAddresses) {
  TestWorld w;
  auto& links = w->create_object("Links").add_component<game::PP_URL>();
  links.Link_PP();
  links.Link_Rate_Us();
  links.Link_More_Game();
  // Taken by reference, so the addresses opened further down show up in the same list; the last
  // check skips the first three.
  const auto& opened = w->device().opened_urls();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[1], links.StoreDetailsURL + "com.stuntworks.game") << "the store page ends with the package id";
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  for (const std::string& u : opened) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;

  // Designer fields set through reflection, as scene data does.
  const engine::TypeInfo* t = engine::Registry::global().find("PP_URL");
  ASSERT_NE(t, nullptr);
  auto set = [&](const char* f, const char* v) {
    // A failed ASSERT leaves only this lambda. The test goes on, and the final comparison then
    // fails as well.
    ASSERT_TRUE(t->field(f)->set(&links, engine::Value(std::string(v)))) << f;
  };
  set("PrivacyPolicyURL", "https://policy.test/p");
  set("StoreDetailsURL", "https://store.test/details?id=");
  set("PackageName", "com.test.app");
  set("DeveloperPageURL", "https://store.test/dev?id=Us");
  for (const char* op : {"Link_PP", "Link_Rate_Us", "Link_More_Game"})
    EXPECT_EQ(engine::Registry::global().call(links, op), "") << op;
  EXPECT_EQ(std::vector<std::string>(opened.begin() + 3, opened.end()),
            (std::vector<std::string>{"https://policy.test/p", "https://store.test/details?id=com.test.app",
                                      "https://store.test/dev?id=Us"}));
}

TEST_F(SettingsShell, ClickPlayerIsReachableAndPlays) {
  TestWorld w;
  auto& o = w->create_object("ButtonClickSound");
  auto& source = o.add_component<engine::AudioSource>();
  auto& click = o.add_component<game::Btn_Click>();
  click.btn = source;
  // No frame has run yet, so inst must be set as soon as the component is added.
  EXPECT_EQ(game::Btn_Click::inst.get(), &click);
  EXPECT_EQ(engine::Registry::global().call(click, "Click"), "");
  EXPECT_EQ(source.play_count(), 1);
}

TEST_F(SettingsShell, RatingPopupCloseHidesThanksAndCallsMenuLater) {
  TestWorld w;
  auto& kept = w->create_object("LaterPanel");
  // The menu is only created here; its start never runs (no frame), so it needs no scene.
  auto& menu = w->create_object("GameMenu").add_component<game::GameMenu>();
  menu.later = {kept.ref()};

  auto& popup = w->create_object("RatePopup");
  // The thanks object is a child of the popup. active_self reads its own flag, so the checks below
  // fail if only the parent is hidden.
  auto& thanks = w->create_object("thnku", &popup);
  auto& on_h = popup.add_component<game::ON_H>();
  on_h.rate = popup.ref();
  on_h.thnku = thanks.ref();

  on_h.Thank_u();
  EXPECT_FALSE(thanks.active_self());
  EXPECT_TRUE(kept.active_self()) << "the thank-you close alone leaves the menu alone";

  // Thank_u left this object hidden. It is shown again so that the check after rate_off has
  // something to detect.
  thanks.set_active(true);
  on_h.rate_off();
  EXPECT_FALSE(popup.active_self());
  EXPECT_FALSE(thanks.active_self());
  EXPECT_FALSE(kept.active_self());

  // Hidden by anything else, the popup closes the same way.
  kept.set_active(true);
  popup.set_active(true);
  thanks.set_active(true);
  popup.set_active(false);
  EXPECT_FALSE(thanks.active_self());
  EXPECT_FALSE(kept.active_self());

  // Without a menu the close still hides its own objects.
  w->destroy(menu.game_object());
  w.frames(1);
  popup.set_active(true);
  thanks.set_active(true);
  on_h.rate_off();
  EXPECT_FALSE(thanks.active_self());
  EXPECT_FALSE(w.logged_part("NullReference"));
}

}  // namespace
