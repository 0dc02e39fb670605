/*
 * Times a short advert panel and then switches from This_P to Next_P. on_enable picks one of three
 * paths: an immediate skip without a network, a real-time routine for pause panels, or scheduled
 * calls in game time. The last two both finish in chk, which hides the medium banner if AD says
 * this panel showed it.
 */
#include "game/placements/Load_Reward.h"

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "game/placements/ad_calls.h"

namespace game {

using placements::with_ads;

void Load_Reward::on_enable() {
  if (world().device().reachability() == engine::Reachability::None) return skip();
  if (PausePanel) {
    // Scheduled calls follow game time, which may stand still during a pause. This path shows the
    // interstitial at 2 s and hands over at 6 s, without the medium banner.
    start_routine(ShowAdsOnRealTime());
    return;
  }
  with_ads([](AdmobAdsManager& a) { a.LoadInterstitial(); });
  invoke("task1", 2.f);
  if (!notShowMedRec) invoke("task2", 3.f);
  // With the default tIme of 6, the interstitial comes at 2 s, the medium banner at 3 s and the
  // hand-over at 6 s.
  invoke("chk", tIme);
}

// Closed before its hand-over (by the player or another panel), the panel hands over
// to nothing later and takes its medium banner with it.
void Load_Reward::on_disable() {
  cancel_invoke("task1");
  cancel_invoke("task2");
  cancel_invoke("chk");
  if (AD) with_ads([](AdmobAdsManager& a) { a.HideMediumBannerEvent(); });
  AD = false;
}

void Load_Reward::skip() {
  if (engine::GameObject* p = This_P.get()) p->set_active(false);
  if (engine::GameObject* n = Next_P.get()) n->set_active(true);
}

void Load_Reward::task1() {
  with_ads([](AdmobAdsManager& a) { a.ShowInterstitial(); });
}

void Load_Reward::task2() {
  placements::show_medium_banner_bottom_left();
  AD = true;
}

void Load_Reward::chk() {
  if (AD) with_ads([](AdmobAdsManager& a) { a.HideMediumBannerEvent(); });
  // Cleared before skip, because closing This_P may disable this component, and on_disable would
  // then hide the banner a second time.
  AD = false;
  skip();
}

engine::Routine Load_Reward::ShowAdsOnRealTime() {
  co_await engine::wait_real_seconds(2);
  task1();
  engine::console().log("Showing Ad");
  co_await engine::wait_real_seconds(4);
  chk();
}

void Load_Reward::reflect(engine::TypeBuilder<Load_Reward>& t) {
  t.field("tIme", &Load_Reward::tIme)
      .field("This_P", &Load_Reward::This_P)
      .field("Next_P", &Load_Reward::Next_P)
      .field("AD", &Load_Reward::AD)
      .field("PausePanel", &Load_Reward::PausePanel)
      .field("notShowMedRec", &Load_Reward::notShowMedRec)
      .op("skip", &Load_Reward::skip)
      .op("task1", &Load_Reward::task1)
      .op("task2", &Load_Reward::task2)
      .op("chk", &Load_Reward::chk)
      .op("ShowAdsOnRealTime", &Load_Reward::ShowAdsOnRealTime);
}

}  // namespace game
