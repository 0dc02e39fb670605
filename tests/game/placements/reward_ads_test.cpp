// A button's rewarded advert with bound operations (a level try, a revive): what it
// asks for runs at the tap, what it pays runs once and only on the SDK's reward, and a
// reward that closes its own panel leaves the medium banner down.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/binding.h"
#include "game/placements/Reward_Ads.h"
#include "game/placements/new_AD_Call.h"
#include "placement_fixture.h"

namespace {

using namespace placements_test;
using game::BannerFormat;

engine::Binding show(engine::GameObject& o, bool on) {
  engine::Binding b;
  b.target = o.ref();
  b.component = "GameObject";
  b.operation = "SetActive";
  b.argument = engine::Value(on);
  return b;
}

struct Rig {
  engine::GameObject* panel = nullptr;
  engine::GameObject* asked = nullptr;  // shown by the tap
  engine::GameObject* paid = nullptr;   // shown by the reward
  game::Reward_Ads* button = nullptr;
};

// A fail panel's revive: an in-level placement with the medium banner, whose reward
// also closes the panel when `closes` is set.
Rig build(PlacementWorld& p, bool closes) {
  Rig r;
  r.panel = &p.panel("FailPanel");
  r.asked = &p.w->create_object("Asked");
  r.paid = &p.w->create_object("Paid");
  r.asked->set_active(false);
  r.paid->set_active(false);
  auto& ad = p.add<game::new_AD_Call>(*r.panel);
  ad.MRec = true;
  ad.Game_Pannel = true;
  auto& b = p.add<game::Reward_Ads>(*r.panel);
  b.Ad = engine::Ref<game::new_AD_Call>(ad);
  b.OnAsk = {show(*r.asked, true)};
  b.OnReward = {show(*r.paid, true)};
  if (closes) b.OnReward.push_back(show(*r.panel, false));
  r.button = &b;
  r.panel->set_active(true);
  p.run(2.1);  // the panel's medium banner is up
  return r;
}

enum class Outcome { Watched, Skipped, NoFill, PanelClosed, ClosesItsPanel };

TEST(RewardAds, TheTapAsksAndOnlyTheRewardPaysOnce) {
  struct Row {
    Outcome outcome;
    const char* name;
    bool paid;
    bool medium_after;  // the medium banner once it is all over: back only with a reward
                        // the panel is still open for
  };
  const Row rows[] = {
      {Outcome::Watched, "watched", true, true},
      {Outcome::Skipped, "skipped", false, false},
      {Outcome::NoFill, "no fill", false, false},
      {Outcome::PanelClosed, "panel closed while waiting", false, false},
      {Outcome::ClosesItsPanel, "the reward closes the panel", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlacementWorld p(row.outcome == Outcome::NoFill ? std::initializer_list<const char*>{"rewarded"}
                                                    : std::initializer_list<const char*>{},
                     adverts_up_for(6));
    p.sdk->simulation().watch_in_full = row.outcome != Outcome::Skipped;
    Rig r = build(p, row.outcome == Outcome::ClosesItsPanel);
    ASSERT_TRUE(p.shown(BannerFormat::Medium));
    r.button->OnClick();
    EXPECT_TRUE(r.asked->active_self()) << "at the tap";
    EXPECT_FALSE(p.shown(BannerFormat::Medium)) << "out of the advert's way";
    if (row.outcome == Outcome::PanelClosed) {
      p.run(1.5);
      r.panel->set_active(false);
    }
    p.run(12);
    EXPECT_EQ(r.paid->active_self(), row.paid);
    EXPECT_EQ(p.shown(BannerFormat::Medium), row.medium_after);
    if (!row.paid) continue;
    // A second reward event for the same showing pays nothing more.
    r.paid->set_active(false);
    if (game::AdmobAdsManager::NotifyReward) game::AdmobAdsManager::NotifyReward();
    p.frames(2);
    EXPECT_FALSE(r.paid->active_self());
  }
}

}  // namespace
