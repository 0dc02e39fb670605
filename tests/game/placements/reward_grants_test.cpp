// What each reward grant pays and shows: the coins placement, double coins and the
// level-reward view's bonus with its loading panel, on the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/placements/DoubleReward.h"
#include "game/placements/GiveRewardvideoAd.h"
#include "game/placements/new_AD_Call.h"
#include "placement_fixture.h"

namespace {

using namespace placements_test;
// The largest balance the cases use. A sum that would pass it is expected to stop here and not
// wrap round to a negative number.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Returns the new component itself, so a test can pass the result straight to a component's label
// field and later read the text through that field.
engine::Text& text_on(PlacementWorld& p, const std::string& name, engine::GameObject* parent) {
  return p.w->create_object(name, parent).add_component<engine::Text>();
}

TEST(CoinsReward, PaysItsCoinsIntoTheBalanceAndShowsThem) {
  struct Case {
    std::int32_t balance, coins, after;
  };
  // The third case would reach kMax + 50, so the result is held at kMax; the fourth starts at the
  // limit and stays there. With -5 coins the balance stays at 1500: a negative amount pays nothing
  // and takes nothing away.
  const Case cases[] = {{0, 100, 100}, {1500, 100, 1600}, {kMax - 50, 100, kMax}, {kMax, 100, kMax}, {1500, -5, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    PlacementWorld p;
    engine::GameObject& panel = p.panel("Shop");
    auto& call = p.add<game::new_AD_Call>(panel);
    call.Coin = c.coins;
    // The empty middle entry must be stepped over. The check on the third label below shows that
    // the loop goes on after it instead of stopping or failing there.
    call.All_Coin = {text_on(p, "Coins1", &panel), {}, text_on(p, "Coins2", &panel)};
    panel.set_active(true);
    // Stored only after the panel is open, so a balance remembered from the moment of opening
    // would give a wrong sum in every case but the first.
    p.w->prefs().set_int("cashin", c.balance);
    call.Chk_Coins();
    EXPECT_EQ(p.pref("cashin"), c.after);
    EXPECT_EQ(call.All_Coin[2]->text(), std::to_string(c.after));
    EXPECT_TRUE(p.w.logged_part("Reward coins "));
  }
}

TEST(DoubleRewardGrant, DoublesTheWholeBalanceOnlyWhileARequestIsPending) {
  struct Case {
    std::int32_t balance, after;
  };
  // 1500 doubles to 3000. kMax / 2 + 1 is 1073741824, and twice that is 2147483648, one more than
  // an int32 can hold, so the expected result is kMax.
  for (const Case& c : {Case{0, 0}, Case{1500, 3000}, Case{kMax / 2 + 1, kMax}}) {
    SCOPED_TRACE(c.balance);
    PlacementWorld p;
    engine::GameObject& panel = p.panel("Result");
    auto& d = p.add<game::DoubleReward>(panel);
    d.Rewardtxt = text_on(p, "Balance", &panel);
    p.w->prefs().set_int("cashin", c.balance);
    p.w->time().set_time_scale(0);  // the balance is read on real time
    panel.set_active(true);
    // The label is still empty 1.9 s after opening and filled at 2.1 s. This brackets a delay of 2
    // s without resting on the exact frame in which it ends.
    p.run(1.9);
    EXPECT_EQ(d.Rewardtxt->text(), "");
    p.run(0.2);
    EXPECT_EQ(d.Rewardtxt->text(), std::to_string(c.balance));
    d.Chk_Coins();  // no request of its own: nothing
    EXPECT_EQ(p.pref("cashin"), c.balance);
    // Set by hand in place of a real request. The grant uses the flag up, which is why the next
    // call to Chk_Coins finds nothing to pay.
    d.GiveReward = true;
    d.Chk_Coins();
    EXPECT_EQ(p.pref("cashin"), c.after);
    EXPECT_EQ(d.Rewardtxt->text(), std::to_string(c.after));
    EXPECT_TRUE(p.w.logged("Total Coins " + std::to_string(c.after)));
    // The 1500 case is the one that proves this: a second doubling would give 6000. A balance of 0
    // or kMax would look the same after being doubled again.
    d.Chk_Coins();  // a second reward for the same request
    EXPECT_EQ(p.pref("cashin"), c.after);
  }
}

// The level-reward view, with every reference it has.
struct RewardView {
  explicit RewardView(PlacementWorld& p) : view(p.panel("LevelRewardView")), g(p.add<game::GiveRewardvideoAd>(view)) {
    // Each object starts hidden, so one that a test later finds active was switched on by the
    // component or by the test itself. The view is left for the test to open, after the stored
    // values are in place.
    for (const char* name : {"LoadingPanel", "loadCircle", "internetprob", "loadingVideoText", "videoLoadingFailed",
                             "LevelReward", "NewReward", "Counter", "RewardButton"}) {
      objects[name] = &p.w->create_object(name, &view);
      objects[name]->set_active(false);
    }
    g.LoadingPanel = *objects["LoadingPanel"];
    g.loadCircle = *objects["loadCircle"];
    g.internetprob = *objects["internetprob"];
    g.loadingVideoText = *objects["loadingVideoText"];
    g.videoLoadingFailed = *objects["videoLoadingFailed"];
    g.LevelReward = *objects["LevelReward"];
    g.NewReward = *objects["NewReward"];
    g.LoadingCounterText = objects["Counter"]->add_component<engine::Text>();
    g.RewardButton = objects["RewardButton"]->add_component<engine::Button>();
    // The three cash labels are not entered in the objects map, so on() cannot be asked about
    // them; tests read their text through the component's fields.
    g.currRewardText = text_on(p, "Cash", &view);
    g.NewRewardText = text_on(p, "Bonus", &view);
    g.TotalCash = text_on(p, "Total", &view);
  }
  // Uses at(), which throws for a misspelled name. The [] operator would quietly add a null
  // pointer and then crash on it.
  bool on(const char* name) { return objects.at(name)->active_self(); }
  std::string counter() const { return g.LoadingCounterText->text(); }

  // Members are initialised in the order they are declared, and g is built on view, so view has to
  // stay above it.
  engine::GameObject& view;
  game::GiveRewardvideoAd& g;
  std::map<std::string, engine::GameObject*> objects;
};

TEST(GiveRewardvideoAd, OpeningTheViewAddsTheLevelsCashToTheTotal) {
  struct Case {
    std::int32_t cash, total_before;
    const char* cash_text;
    const char* total_text;
    std::int32_t total_after;
  };
  // The cash is added to the stored total as the view opens: 50 on top of 100 gives 150. In the
  // last case kMax - 10 + 50 would overflow, so both the label and the stored total stop at
  // 2147483647.
  const Case cases[] = {{0, 0, "0  Cash", "0  TotalCash", 0},
                        {50, 100, "50  Cash", "150  TotalCash", 150},
                        {50, kMax - 10, "50  Cash", "2147483647  TotalCash", kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash_text);
    PlacementWorld p;
    p.w->prefs().set_int("Cash", c.cash);
    p.w->prefs().set_int("TotalCash", c.total_before);
    RewardView v(p);
    // Switched on beforehand so that the check below proves that opening the view hides it. The
    // reward button is the reverse: it starts hidden and must be shown.
    v.objects["NewReward"]->set_active(true);
    v.view.set_active(true);
    EXPECT_EQ(v.g.currRewardText->text(), c.cash_text);
    EXPECT_EQ(v.g.TotalCash->text(), c.total_text);
    EXPECT_EQ(p.pref("TotalCash"), c.total_after);
    EXPECT_EQ(p.pref("Showing2XRewarded"), 1);
    EXPECT_FALSE(v.on("NewReward"));
    EXPECT_TRUE(v.on("RewardButton"));
    EXPECT_TRUE(v.on("loadingVideoText"));
  }
}

// The bonus is paid once per showing of the view: a second reward only congratulates.
TEST(GiveRewardvideoAd, TheBonusIsThreeTimesTheCashOncePerShowing) {
  PlacementWorld p;
  p.w->prefs().set_int("Cash", 50);
  RewardView v(p);
  v.view.set_active(true);  // TotalCash 50
  v.g.GiveReward();
  v.g.GiveReward();
  // Opening the view adds 50 and the first reward adds 3 * 50 = 150, which makes 200. A second
  // payment would have made it 350.
  EXPECT_EQ(p.pref("TotalCash"), 200);
  EXPECT_EQ(v.g.NewRewardText->text(), "150  Cash");
  // The wording after a bonus is "Total Cash" with a space, while opening the view writes
  // "TotalCash". The two strings are checked exactly as each is written.
  EXPECT_EQ(v.g.TotalCash->text(), "200  Total Cash");
  EXPECT_EQ(p.w.log_count("Coungratulation"), 2u);
  EXPECT_EQ(p.w.log_count("Coungratulation   reward is given"), 1u);
  EXPECT_TRUE(v.on("NewReward"));
  EXPECT_FALSE(v.on("RewardButton"));
  v.view.set_active(false);
  v.view.set_active(true);  // shown again: TotalCash 250, and one more bonus
  v.g.GiveReward();
  // The 200 from the first showing, plus 50 for opening again, plus a new bonus of 150. Had the
  // paid state outlived the closing, the total would have stopped at 250.
  EXPECT_EQ(p.pref("TotalCash"), 400);
}

// The loading panel after a tap on the reward button, moment by moment (real seconds).
TEST(GiveRewardvideoAd, TheLoadingPanelWithAnAdvertWithoutOneAndOffline) {
  // One check point. The time counts from the tap, not from the previous moment, and only the
  // objects listed are checked, so an empty list makes no claim about any of them.
  struct Moment {
    double at;
    std::vector<std::pair<const char*, bool>> active;
    const char* counter = nullptr;  // the digits shown, when the case checks them
  };
  enum class Setting { Skipped, NoFill, Offline };
  struct Case {
    const char* name;
    Setting setting;
    std::vector<Moment> moments;
  };
  // Moments sit 0.1 s to either side of a change, so a small shift in frame timing does not break
  // them. In the no-fill case the counter is seen to drop from 8 to 2 in steps 1.5 s apart, then
  // to 1 and 0 in steps of 1 s. The failure text comes at about 11 s and the panel goes at about
  // 13 s.
  const Case cases[] = {
      // The player closes the advert at once: the panel goes 1.5 s after the tap.
      {"AdvertShown",
       Setting::Skipped,
       {{1.4, {{"LoadingPanel", true}, {"loadCircle", true}}, "8"},
        {1.6, {{"LoadingPanel", false}, {"loadCircle", false}, {"Counter", false}}, "8"}}},
      {"NoFill",
       Setting::NoFill,
       {{0.1, {{"LoadingPanel", true}, {"Counter", true}}, "8"},
        {1.6, {}, "7"},
        {3.1, {}, "6"},
        {4.6, {}, "5"},
        {6.1, {}, "4"},
        {7.6, {}, "3"},
        {9.1, {}, "2"},
        {10.1, {}, "1"},
        {10.9, {{"videoLoadingFailed", false}}, "1"},
        {11.1, {{"videoLoadingFailed", true}, {"loadingVideoText", false}}, "0"},
        {12.9, {{"LoadingPanel", true}, {"RewardButton", false}}},
        {13.1,
         {{"LoadingPanel", false},
          {"RewardButton", true},
          {"LevelReward", true},
          {"NewReward", false},
          {"Counter", false}}}}},
      {"Offline",
       Setting::Offline,
       {{1.9, {{"LoadingPanel", true}, {"loadCircle", true}, {"internetprob", false}, {"Counter", false}}},
        {2.1, {{"loadCircle", false}, {"loadingVideoText", false}, {"internetprob", true}}},
        {3.9, {{"internetprob", true}, {"RewardButton", false}}},
        {4.1, {{"internetprob", false}, {"RewardButton", true}, {"LoadingPanel", false}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both branches spell out the list type because a bare braced list cannot be an operand of the
    // conditional operator. Naming "rewarded" leaves that kind of advert without a fill; the empty
    // list names none.
    PlacementWorld p(c.setting == Setting::NoFill ? std::initializer_list<const char*>{"rewarded"}
                                                  : std::initializer_list<const char*>{},
                     adverts_up_for(0.01));
    if (c.setting == Setting::Skipped) p.sdk->simulation().watch_in_full = false;
    if (c.setting == Setting::Offline) p.offline();
    p.w->prefs().set_int("Cash", 50);
    RewardView v(p);
    v.view.set_active(true);
    p.frames(1);
    v.g.WatchRevardVideo();
    // Checked before any time has run: the panel must appear and the button must vanish within the
    // call itself, which leaves no frame in which a second tap could land.
    EXPECT_TRUE(v.on("LoadingPanel"));
    EXPECT_FALSE(v.on("RewardButton"));
    double now = 0;
    for (const Moment& m : c.moments) {
      SCOPED_TRACE(m.at);
      // run() takes a length of time, so the difference to the previous moment is passed: 1.4 s,
      // then 0.2 s to arrive at 1.6 s.
      p.run(m.at - now);
      now = m.at;
      for (auto [name, on] : m.active) EXPECT_EQ(v.on(name), on) << name;
      if (m.counter) {
        EXPECT_EQ(v.counter(), m.counter);
      }
    }
    // The 50 is the level's cash, added when the view opened. A bonus would have raised it to 200,
    // so none of the three settings may pay one.
    EXPECT_EQ(p.pref("TotalCash"), 50) << "no bonus";
    // Comparing with the setting checks both directions: the message must be logged when offline
    // and must be absent in the other two cases.
    EXPECT_EQ(p.w.logged("Error. Check internet connection!"), c.setting == Setting::Offline);
  }
}

TEST(GiveRewardvideoAd, AWatchedAdvertPaysTheBonusAndClosesTheLoadingPanel) {
  PlacementWorld p(adverts_up_for(0.3));
  // Shorter than the 0.3 given to the world above, so the reward is reached while the advert is
  // still up.
  p.sdk->simulation().watch_time = 0.2;
  p.w->prefs().set_int("Cash", 50);
  RewardView v(p);
  v.view.set_active(true);
  p.frames(1);
  v.g.WatchRevardVideo();
  // Long enough for the advert to run and for the loading panel to close, which the moments above
  // place about 1.5 s after the tap.
  p.run(2);
  EXPECT_EQ(p.pref("TotalCash"), 200);
  EXPECT_TRUE(v.on("NewReward"));
  EXPECT_FALSE(v.on("LoadingPanel"));
  EXPECT_FALSE(v.on("RewardButton"));
  EXPECT_EQ(v.g.NewRewardText->text(), "150  Cash");
}

}  // namespace
