// Every line and ad event of one banner, format by format and tier by tier: the request,
// the steps down on no fill, the load and the show at the caller's position.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tier_case.h"

namespace {

using namespace admanager_test;
using E = game::AdmobGAEvents;
using platform::AdPosition;

// Runs one banner advert per table row through the ad manager and compares what it wrote, reported
// and displayed with that row. cases() holds the rows, each naming a format, the tier that fills,
// a position and the exact lines and ad events expected. The test body refuses the tiers above
// that one, boots a ManagerWorld offline, goes online, marks the log, then loads and shows. Rows
// share nothing, because each test builds its own world. The enumerators are used as row keys and
// select the load and show calls.
enum class Banner { Small, Medium, Adaptive, Smart };

using TierCase = admanager_test::TierCase<Banner, AdPosition>;

// Turns a Banner into the format name that unit() and refuse() take. The same name serves for
// refusing tiers and for checking the shown unit id, so both sides of the test agree on the unit
// meant.
const char* format_of(Banner b) {
  // The names stand in the order of the enumerators, one for each of the four. A new Banner value
  // needs its name at the same place here and a case in both switches of the test.
  static constexpr std::array<const char*, 4> kNames = {"small_banner", "medium_banner", "adaptive_banner",
                                                        "smart_banner"};
  return format_name(b, kNames);
}

// Each row spells out the whole exchange, in order. With kLow (2) as the filling tier, High and
// Medium are refused, so SmallLow lists a request and a failure for each of them before the Low
// request and its load. The suite runs one test per row, so a format and tier pair without a row
// is not run.
std::vector<TierCase> cases() {
  // The text of a default AdError, which the medium, adaptive and smart rows expect after the " ::
  // " of a no-inventory line.
  const std::string err = platform::AdError{}.to_string();
  // Prefixes of the expected lines. Lines are compared as whole strings, so spacing and
  // punctuation in the rows count as much as the words.
  const std::string sb = "GG >> Admob:smallBanner:", mb = "GG >> Admob:mediumBanner:";
  const std::string ab = "GG >> Admob:smallAdaptiveBanner:", tb = "GG >> Admob:smallSmartBanner:";
  return {
      {"SmallHigh", Banner::Small, kHigh, AdPosition::Top,
       {sb + "LoadRequest_H_Ecpm", sb + "Loaded_H_Ecpm", "smallBanner:Loaded_H_Ecpm_Check", sb + "ShowCall_H_Ecpm",
        sb + "WillDisplay_H_Ecpm"},
       {}},
      // The small banner writes its failures without the SDK's text, and reports only a
      // few of its steps.
      {"SmallMedium", Banner::Small, kMedium, AdPosition::Top,
       {sb + "LoadRequest_H_Ecpm", sb + "NoInventory_H_Ecpm :: ", "mmmmmmmmmmmmmmmIiiiiiiiiiiii",
        sb + "LoadRequest_M_Ecpm", sb + "Loaded_M_Ecpm", "smallBanner:Loaded_M_Ecpm_Check", sb + "ShowCall_M_Ecpm",
        sb + "WillDisplay_M_Ecpm"},
       {E::LoadSmallBanner_M_Ecpm}},
      {"SmallLow", Banner::Small, kLow, AdPosition::Top,
       {sb + "LoadRequest_H_Ecpm", sb + "NoInventory_H_Ecpm :: ", "mmmmmmmmmmmmmmmIiiiiiiiiiiii",
        sb + "LoadRequest_M_Ecpm", sb + "NoInventory_M_Ecpm :: ", "smallBanner:_M_Ecpm_Failed _to_load",
        sb + "LoadRequest_L_Ecpm", sb + "Loaded_L_Ecpm", sb + "ShowCall_L_Ecpm", sb + "WillDisplay_L_Ecpm"},
       {E::LoadSmallBanner_M_Ecpm, E::LoadSmallBanner_L_Ecpm}},
      {"MediumHigh", Banner::Medium, kHigh, AdPosition::BottomLeft,
       {mb + "LoadRequest_H_Ecpm", mb + "Loaded_H_Ecpm", mb + "ShowCall_H_Ecpm", mb + "WillDisplay_H_Ecpm"},
       {E::LoadMediumBanner_H_Ecpm, E::MediumBannerLoaded_H_Ecpm, E::ShowMediumBanner_H_Ecpm}},
      {"MediumMedium", Banner::Medium, kMedium, AdPosition::BottomLeft,
       {mb + "LoadRequest_H_Ecpm", mb + "NoInventory_H_Ecpm :: " + err, mb + "LoadRequest_M_Ecpm",
        mb + "Loaded_M_Ecpm", mb + "ShowCall_M_Ecpm", mb + "WillDisplay_M_Ecpm"},
       {E::LoadMediumBanner_H_Ecpm, E::MediumBannerNoInventory_H_Ecpm, E::LoadMediumBanner_M_Ecpm,
        E::MediumBannerLoaded_M_Ecpm, E::ShowMediumBanner_M_Ecpm}},
      // The Low tier's loaded event is the Medium one, as the game has always reported it.
      {"MediumLow", Banner::Medium, kLow, AdPosition::Center,
       {mb + "LoadRequest_H_Ecpm", mb + "NoInventory_H_Ecpm :: " + err, mb + "LoadRequest_M_Ecpm",
        mb + "NoInventory_M_Ecpm :: " + err, mb + "LoadRequest_L_Ecpm", mb + "Loaded_L_Ecpm",
        mb + "ShowCall_L_Ecpm", mb + "WillDisplay_L_Ecpm"},
       {E::LoadMediumBanner_H_Ecpm, E::MediumBannerNoInventory_H_Ecpm, E::LoadMediumBanner_M_Ecpm,
        E::MediumBannerNoInventory_M_Ecpm, E::LoadMediumBanner_L_Ecpm, E::MediumBannerLoaded_M_Ecpm,
        E::ShowMediumBanner_L_Ecpm}},
      // The adaptive and smart banners take the SDK's paid event as a click.
      {"AdaptiveMedium", Banner::Adaptive, kMedium, AdPosition::Bottom,
       {ab + "LoadRequest_H_Ecpm", ab + "NoInventory_H_Ecpm :: " + err, ab + "LoadRequest_M_Ecpm",
        ab + "Loaded_M_Ecpm", ab + "Clicked", ab + "ShowCall_M_Ecpm", ab + "WillDisplay_M_Ecpm"},
       {E::LoadSmallAdaptiveBanner_H_Ecpm, E::SmallAdaptiveBannerNoInventory_H_Ecpm,
        E::LoadSmallAdaptiveBanner_M_Ecpm, E::SmallAdaptiveBannerLoaded_M_Ecpm, E::SmallAdaptiveBannerClicked,
        E::ShowSmallAdaptiveBanner_M_Ecpm}},
      {"SmartHigh", Banner::Smart, kHigh, AdPosition::TopRight,
       {tb + "LoadRequest", tb + "Loaded", tb + "Clicked", tb + "ShowCall_H_Ecpm", tb + "WillDisplay_H_Ecpm"},
       {E::LoadSmallSmartBanner_H_Ecpm, E::SmallSmartBannerLoaded_H_Ecpm, E::SmallSmartBannerClicked,
        E::ShowSmallSmartBanner_H_Ecpm}},
      {"SmartLow", Banner::Smart, kLow, AdPosition::Top,
       {tb + "LoadRequest", tb + "NoInventory_H_Ecpm :: " + err, tb + "LoadRequest_M_Ecpm",
        tb + "NoInventory_M_Ecpm :: " + err, tb + "LoadRequest_L_Ecpm", tb + "Loaded_L_Ecpm)", tb + "Clicked",
        tb + "ShowCall_L_Ecpm", tb + "WillDisplay_L_Ecpm"},
       {E::LoadSmallSmartBanner_H_Ecpm, E::SmallSmartBannerNoInventory_H_Ecpm, E::LoadSmallSmartBanner_M_Ecpm,
        E::SmallSmartBannerNoInventory_M_Ecpm, E::LoadSmallSmartBanner_L_Ecpm, E::SmallSmartBannerLoaded_L_Ecpm,
        E::SmallSmartBannerClicked, E::ShowSmallSmartBanner_L_Ecpm}},
  };
}

// Needs no members: the parameter carries the row, and the world is a local of the test, so
// nothing passes from one row to the next.
class BannerTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(BannerTiers, WritesEachStepAndShowsTheBannerWhereAsked) {
  const TierCase& c = GetParam();
  ManagerWorld m;
  // Refuses each tier above the one that should fill: none for kHigh (0), High for kMedium (1),
  // High and Medium for kLow (2). This comes before any request goes out, and unit() can already
  // read the ids because the ManagerWorld constructor has built the manager.
  for (int t = kHigh; t < c.tier; ++t) m.refuse(format_of(c.kind), t);
  m.offline();  // the start-up banner requests stay out of the way
  m.boot();
  m.leave_start_scene();
  m.online();
  // Drops the lines and events of the boot and the scene change, so the lists compared below start
  // with the load call.
  m.mark();

  AdmobAdsManager& a = *m.manager;
  switch (c.kind) {
    case Banner::Small: a.LoadSmallBanner(); break;
    case Banner::Medium: a.LoadMediumBanner(); break;
    case Banner::Adaptive: a.LoadSmallAdaptiveBanner(); break;
    case Banner::Smart: a.LoadSmallSmartBanner(); break;
  }
  // Two seconds cover the longest way down: three answers at the simulated latency of 0.5 s each
  // take about 1.5 s.
  m.run(2);
  EXPECT_TRUE(m.sdk->visible_banners().empty()) << "banners are requested hidden";
  switch (c.kind) {
    case Banner::Small: a.ShowSmallBanner(c.extra); break;
    case Banner::Medium: a.ShowMediumBanner(c.extra); break;
    case Banner::Adaptive: a.ShowSmallAdaptiveBanner(c.extra); break;
    case Banner::Smart: a.ShowSmallSmartBanner(c.extra); break;
  }
  // Gives the show two frames before the lines, the events and the visible banners are read.
  m.frames(2);

  EXPECT_EQ(m.lines(), c.lines);
  EXPECT_EQ(m.events(), c.events);
  auto shown = m.sdk->visible_banners();
  // An ASSERT, because the checks below index shown[0] and must not run on an empty list.
  ASSERT_EQ(shown.size(), 1u);
  // The unit id holds the tier, so a banner left over from a refused tier would fail here even if
  // its lines matched.
  EXPECT_EQ(shown[0].unit_id, m.unit(format_of(c.kind), c.tier));
  EXPECT_EQ(shown[0].position, c.extra);
  // Checks both directions at once: a medium banner must have the rectangle size, and the other
  // formats must not.
  EXPECT_EQ(shown[0].size == platform::AdSize::medium_rectangle(), c.kind == Banner::Medium);
}

// The row's name becomes the last part of the test's name, as in
// BannerTiers.WritesEachStepAndShowsTheBannerWhereAsked/SmallHigh. GoogleTest needs these names to
// be unique and free of spaces, so letters and digits are the right choice for new rows.
INSTANTIATE_TEST_SUITE_P(EveryFormatAndTier, BannerTiers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
