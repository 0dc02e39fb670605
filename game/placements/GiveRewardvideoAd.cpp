/*
 * Runs the bonus button of the level-reward view. Enabling adds the level's cash to the total and
 * arms OneTimeReward; a tap starts videoReward, which asks for an advert and, if the wait does not
 * end early, asks again after a countdown. The routine itself never pays: it decides how to end
 * from the pref "Showing2XRewarded", while payment arrives separately through the advert callback
 * and GiveReward.
 */
#include "game/placements/GiveRewardvideoAd.h"

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/ads/KVT_AdIDs.h"
#include "game/placements/ad_calls.h"
#include "game/placements/rewarded_request.h"

namespace game {
namespace {

void set_active(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* obj = o.get()) obj->set_active(on);
}

// Serves the Text and Button references by switching the object that carries the widget. A
// GameObject reference takes the plain overload above, as a non-template wins an equal match.
template <class W>
void set_active(const engine::Ref<W>& widget, bool on) {
  if (W* w = widget.get()) w->game_object().set_active(on);
}

void write(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->set_text(s);
}

// The countdown while the advert is awaited: each digit, then its wait. Only the wait
// after "3" follows the time scale.
struct CountStep {
  const char* digit;
  double seconds;
  bool game_time;
};
// These waits sum to 5 x 1.5 + 1 = 8.5 s. With the 1.5 s that "8" stands before them, the second
// request follows the first by about 10 s at normal time scale.
constexpr CountStep kCountdown[] = {{"7", 1.5, false}, {"6", 1.5, false}, {"5", 1.5, false},
                                    {"4", 1.5, false}, {"3", 1.5, true},  {"2", 1, false}};

}  // namespace

void GiveRewardvideoAd::on_enable() {
  engine::PrefsStore& prefs = world().prefs();
  const std::int32_t cash = prefs.get_int("Cash");
  write(currRewardText, std::to_string(cash) + "  Cash");
  // The plain level cash is added on every enabling, advert or not: a Cash of 200 on a total of
  // 1000 stores 1200. The coin balance "cashin" is not touched here.
  const std::int32_t total = engine::saturating_add(prefs.get_int("TotalCash"), cash);
  prefs.set_int("TotalCash", total);
  write(TotalCash, std::to_string(total) + "  TotalCash");
  set_active(NewReward, false);
  set_active(RewardButton, true);
  set_active(loadingVideoText, true);
  // Set to 1 for each showing; videoReward takes a 0 found later as the sign to stop waiting.
  prefs.set_int("Showing2XRewarded", 1);
  OneTimeReward = true;
}

void GiveRewardvideoAd::WatchRevardVideo() { start_routine(videoReward()); }

// Both requests of one videoReward run pass through here, each with its own held callback.
// OneTimeReward is what lets only one of them pay.
void GiveRewardvideoAd::show_video() {
  engine::Ref<GiveRewardvideoAd> self(*this);
  // Paid only to this showing of the view, and never once it has closed.
  auto reward = placements::held_to(*this, [self] {
    if (GiveRewardvideoAd* g = self.get()) g->GiveReward();
  });
  placements::with_ads([&](AdmobAdsManager& a) { a.ShowRewardedVideo(reward); });
}

engine::Routine GiveRewardvideoAd::videoReward() {
  // Read once, before any wait, so a network lost or regained later does not change the branch
  // taken.
  const bool online = world().device().reachability() != engine::Reachability::None;
  set_active(LoadingPanel, true);
  // With the button hidden, a second tap cannot start another run beside this one.
  set_active(RewardButton, false);
  // Offline, no advert is requested: 2 s of loading display, 2 s of the network message, then the
  // button returns for another try.
  if (!online) {
    set_active(LoadingCounterText, false);
    set_active(loadCircle, true);
    set_active(loadingVideoText, true);
    co_await engine::wait_real_seconds(2);
    set_active(loadCircle, false);
    set_active(loadingVideoText, false);
    set_active(internetprob, true);
    engine::console().log("Error. Check internet connection!");
    co_await engine::wait_real_seconds(2);
    set_active(internetprob, false);
    set_active(RewardButton, true);
    set_active(LoadingPanel, false);
    co_await engine::wait_real_seconds(0.5);
    co_return;
  }
  set_active(loadCircle, true);
  set_active(LoadingCounterText, true);
  write(LoadingCounterText, "8");
  set_active(internetprob, false);
  set_active(loadingVideoText, true);
  set_active(videoLoadingFailed, false);
  // Both banners give way to the loading panel. Only the medium one can come back from this class,
  // through close_with.
  placements::with_ads([](AdmobAdsManager& a) {
    a.hideMediumBanner();
    a.hideSmallBanner();
  });
  show_video();
  co_await engine::wait_real_seconds(1);
  engine::PrefsStore& prefs = world().prefs();
  // A 0 here ends the run after the first request, without the countdown or a second request.
  if (prefs.get_int("Showing2XRewarded") == 0) {
    co_await engine::wait_real_seconds(0.5);
    close_with(LoadingPanel);
    co_await engine::wait_real_seconds(0.5);
    co_return;
  }
  // Still not 0, so another video is requested now and the countdown gives it time to load before
  // the second attempt.
  placements::with_ads([](AdmobAdsManager& a) { a.LoadRewardedVideo(); });
  co_await engine::wait_real_seconds(0.5);
  for (const CountStep& s : kCountdown) {
    write(LoadingCounterText, s.digit);
    if (s.game_time)
      co_await engine::wait_seconds(s.seconds);
    else
      co_await engine::wait_real_seconds(s.seconds);
  }
  write(LoadingCounterText, "1");
  show_video();
  co_await engine::wait_real_seconds(1);
  write(LoadingCounterText, "0");
  if (prefs.get_int("Showing2XRewarded") == 0) {
    close_with(LoadingPanel);
    co_await engine::wait_real_seconds(0.5);
    co_return;
  }
  // Both attempts are over without the sign: the failure text stays for 2 s, then the button comes
  // back so the player can tap again.
  set_active(videoLoadingFailed, true);
  set_active(loadingVideoText, false);
  set_active(internetprob, false);
  co_await engine::wait_real_seconds(2);
  set_active(LoadingPanel, false);
  set_active(RewardButton, true);
  set_active(LevelReward, true);
  // The loading panel is already closed at this point, so the shared closing steps are given the
  // reward panel instead.
  close_with(NewReward);
  co_await engine::wait_real_seconds(0.5);
}

// The routine waits 0.5 s after it and ends.
void GiveRewardvideoAd::close_with(const engine::Ref<engine::GameObject>& panel) {
  set_active(panel, false);
  set_active(LoadingCounterText, false);
  set_active(loadCircle, false);
  // Brings back the medium banner hidden at the start of the run, only where the setting allows it
  // during gameplay.
  if (KVT_AdIDs::IfUseMRecinsidegameplay) placements::show_medium_banner_bottom_left();
}

void GiveRewardvideoAd::GiveReward() {
  engine::console().log("Coungratulation");
  // One payment per enabling: the flag is lowered before the prefs change, and a later callback
  // from the other request stops here.
  if (!OneTimeReward) return;
  engine::console().log("Coungratulation   reward is given");
  OneTimeReward = false;
  engine::PrefsStore& prefs = world().prefs();
  const std::int32_t cash = prefs.get_int("Cash");
  // Three times the cash, built from two capped additions so that a large value stops at the
  // limit. A Cash of 200 gives 600; a total of 1200, which already includes the plain 200, becomes
  // 1800.
  const std::int32_t bonus = engine::saturating_add(engine::saturating_add(cash, cash), cash);
  const std::int32_t total = engine::saturating_add(prefs.get_int("TotalCash"), bonus);
  prefs.set_int("TotalCash", total);
  // The bonus is the player's: it goes into the coin balance as well as the total.
  prefs.set_int("cashin", engine::saturating_add(prefs.get_int("cashin"), bonus));
  write(NewRewardText, std::to_string(bonus) + "  Cash");
  write(TotalCash, std::to_string(total) + "  Total Cash");
  // The reward can arrive while videoReward is still counting, so the loading panel is closed here
  // too instead of waiting for the routine.
  set_active(LoadingPanel, false);
  set_active(NewReward, true);
  set_active(RewardButton, false);
}

void GiveRewardvideoAd::reflect(engine::TypeBuilder<GiveRewardvideoAd>& t) {
  t.field("LoadingPanel", &GiveRewardvideoAd::LoadingPanel)
      .field("loadCircle", &GiveRewardvideoAd::loadCircle)
      .field("internetprob", &GiveRewardvideoAd::internetprob)
      .field("loadingVideoText", &GiveRewardvideoAd::loadingVideoText)
      .field("videoLoadingFailed", &GiveRewardvideoAd::videoLoadingFailed)
      .field("LoadingCounterText", &GiveRewardvideoAd::LoadingCounterText)
      .field("currRewardText", &GiveRewardvideoAd::currRewardText)
      .field("NewRewardText", &GiveRewardvideoAd::NewRewardText)
      .field("TotalCash", &GiveRewardvideoAd::TotalCash)
      .field("LevelReward", &GiveRewardvideoAd::LevelReward)
      .field("NewReward", &GiveRewardvideoAd::NewReward)
      .field("RewardButton", &GiveRewardvideoAd::RewardButton)
      .field("OneTimeReward", &GiveRewardvideoAd::OneTimeReward)
      .op("WatchRevardVideo", &GiveRewardvideoAd::WatchRevardVideo)
      .op("videoReward", &GiveRewardvideoAd::videoReward)
      .op("GiveReward", &GiveRewardvideoAd::GiveReward);
}

}  // namespace game
