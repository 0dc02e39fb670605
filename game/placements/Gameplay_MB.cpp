/*
 * Rotates banner work over activations by a three-step counter shared by all instances. on_enable
 * acts on the counter and moves it on (0 to 1, 1 to 2, 2 to 0); only step 0 calls Btn_Next, which
 * in turn schedules callMRb.
 */
#include "game/placements/Gameplay_MB.h"

#include "engine/log/console.h"
#include "game/placements/ad_calls.h"

namespace game {

using placements::with_ads;

void Gameplay_MB::on_enable() {
  engine::Console& log = engine::console();
  log.log(".....Notification_Enable.....");
  // val keeps the step this activation acted on, while dsty_MRban already holds the one for the
  // next activation, possibly of another instance.
  val = dsty_MRban;
  switch (val) {
    case 0:
      log.log(".....Notification_0000.....");
      log.log(".....Notification_Before.....");
      Btn_Next();
      dsty_MRban = 1;
      log.log(".....Notification_After.....");
      break;
    case 1:
      log.log(".....Notification_1111.....");
      dsty_MRban = 2;
      break;
    case 2:
      log.log(".....Notification_2222.....");
      dsty_MRban = 0;
      break;
    default:
      // Only a script can set another value; the cycle starts again from the refresh.
      dsty_MRban = 0;
      break;
  }
}

void Gameplay_MB::Btn_Next() {
  engine::console().log(".....Notification_Destroy.....");
  with_ads([](AdmobAdsManager& a) {
    a.DestroyMediumBannerEvent();
    a.CheckAndLoadSmallBanner();
  });
  engine::console().log(".....Notification_Call.....");
  // The delay separates the small banner's load request from its showing in callMRb.
  invoke("callMRb", 6.f);
}

void Gameplay_MB::callMRb() {
  // Hidden first, then shown, so the banner is placed anew at the top.
  with_ads([](AdmobAdsManager& a) { a.hideSmallBanner(); });
  placements::show_small_banner_top();
  engine::console().log(".....Notification_Done.....");
}

void Gameplay_MB::reflect(engine::TypeBuilder<Gameplay_MB>& t) {
  t.static_field("dsty_MRban", &Gameplay_MB::dsty_MRban)
      .field("val", &Gameplay_MB::val)
      .op("Btn_Next", &Gameplay_MB::Btn_Next)
      .op("callMRb", &Gameplay_MB::callMRb);
}

}  // namespace game
