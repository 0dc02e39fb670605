/*
 * Carries out a panel's advert flags and serves its buttons. Enabling runs loAd at once and
 * AfterLoad after a delay, which disabling cancels. Both rewarded paths, the coins of
 * Get_Coins_Velk and the caller's action in ShowVideo_Generic, go through request, which records
 * in requested_ that this activation asked. Rewards come back through callbacks holding a
 * reference to the component, so they check that it still exists before using it.
 */
#include "game/placements/new_AD_Call.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/menu/GameMenu.h"
#include "game/placements/ad_calls.h"

namespace game {

using placements::with_ads;

void new_AD_Call::on_enable() {
  requested_ = false;
  loAd();
  invoke("AfterLoad", 2.f);
}

// A closed panel shows nothing more: the start delay's adverts are for the panel on
// screen. A waiting overlay left up by a stopped request goes down with it.
void new_AD_Call::on_disable() {
  cancel_invoke("AfterLoad");
  if (MRec) with_ads([](AdmobAdsManager& a) { a.hideMediumBanner(); });
  // An activation that made no request leaves the overlay as it finds it.
  if (requested_)
    if (engine::GameObject* o = Reward.get()) o->set_active(false);
  requested_ = false;
}

void new_AD_Call::loAd() {
  if (Load_Ban) placements::show_small_banner_top();
  if (Load_Med_Rec) with_ads([](AdmobAdsManager& a) { a.LoadMediumBanner(); });
  if (Load_Int) with_ads([](AdmobAdsManager& a) { a.LoadInterstitial(); });
  if (Load_Rew) with_ads([](AdmobAdsManager& a) { a.LoadRewardedVideo(); });
}

void new_AD_Call::AfterLoad() {
  if (Bann) placements::show_small_banner_top();
  if (MRec) placements::show_medium_banner_bottom_left();
  if (Inter) with_ads([](AdmobAdsManager& a) { a.ShowInterstitial(); });
  // Each raised flag runs the same steps, so two raised flags run them twice. They come after the
  // MRec line, so a medium banner shown there is hidden again here.
  for (bool flag : {Fight, Shoot_Transform}) {
    if (!flag) continue;
    placements::show_small_banner_top();
    with_ads([](AdmobAdsManager& a) {
      a.LoadInterstitial();
      a.hideMediumBanner();
    });
  }
}

void new_AD_Call::InT_Now() {
  with_ads([](AdmobAdsManager& a) { a.ShowInterstitial(); });
}

void new_AD_Call::MRec_Now() { placements::show_medium_banner_bottom_left(); }

void new_AD_Call::request(placements::RewardCallback reward, bool in_routines) {
  // Set before the request goes out, so on_disable can take the overlay down from the moment it
  // may appear.
  requested_ = true;
  placements::request_rewarded(*this, {.overlay = Reward, .hide_medium_banner = Game_Pannel, .in_routines = in_routines},
                               std::move(reward));
}

void new_AD_Call::Get_Coins_Velk() {
  engine::Ref<new_AD_Call> self(*this);
  request(
      [self] {
        if (new_AD_Call* c = self.get()) c->Chk_Coins();
      },
      false);
}

void new_AD_Call::Chk_Coins() {
  engine::PrefsStore& prefs = world().prefs();
  // A negative Coin pays nothing instead of taking coins away. With the default 100, a balance of
  // 250 becomes 350.
  const std::int32_t paid = std::max<std::int32_t>(0, Coin);
  const std::int32_t balance = engine::saturating_add(prefs.get_int("cashin"), paid);
  prefs.set_int("cashin", balance);
  engine::console().log("Reward coins " + std::to_string(paid) + ", total " + std::to_string(balance));
  for (auto& t : All_Coin)
    if (engine::Text* text = t.get()) text->set_text(std::to_string(balance));
  // Called after the new balance is stored, so the menu can read the updated value.
  if (GameMenu* menu = GameMenu::inst.get()) menu->coinsupdate();
  if (Game_Pannel) placements::show_medium_banner_bottom_left();
}

void new_AD_Call::ShowVideo_Generic(placements::RewardCallback action) {
  engine::Ref<new_AD_Call> self(*this);
  request(
      [self, action = std::move(action)] {
        // The action may be null, in which case the advert plays without a reward. It runs before
        // the banner check because it can close this panel.
        if (action) action();
        // The in-level panel gets its medium banner back once the reward is paid, unless
        // the reward closed it (a revive goes back to driving).
        if (new_AD_Call* c = self.get(); c && c->Game_Pannel && c->is_active_and_enabled())
          placements::show_medium_banner_bottom_left();
      },
      true);
}

void new_AD_Call::show_video_generic_named(std::string action) {
  placements::RewardCallback reward;
  // An empty name or "none" still requests the advert, only with nothing to pay.
  if (action.empty() || action == "none") {
    reward = nullptr;
  } else if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get(); ads && MediationHandler::callback_by_name) {
    // The manager's lookup by name is preferred when both it and the manager exist; otherwise the
    // name is called as an operation of this component.
    reward = MediationHandler::callback_by_name(*ads, action);
  } else {
    engine::Ref<new_AD_Call> self(*this);
    // The name is copied into the callback, since the reward comes after this function has
    // returned. A failed call is logged as a warning.
    reward = [self, action] {
      if (new_AD_Call* c = self.get()) {
        std::string error = engine::Registry::global().call(*c, action);
        if (!error.empty()) engine::console().warning("new_AD_Call: reward " + action + ": " + error);
      }
    };
  }
  ShowVideo_Generic(std::move(reward));
}

// Scripts and bindings reach the string-taking version under the name ShowVideo_Generic, since
// they name a reward instead of passing a callback.
void new_AD_Call::reflect(engine::TypeBuilder<new_AD_Call>& t) {
  t.field("Bann", &new_AD_Call::Bann)
      .field("MRec", &new_AD_Call::MRec)
      .field("Inter", &new_AD_Call::Inter)
      .field("Load_Ban", &new_AD_Call::Load_Ban)
      .field("Load_Med_Rec", &new_AD_Call::Load_Med_Rec)
      .field("Load_Rew", &new_AD_Call::Load_Rew)
      .field("Load_Int", &new_AD_Call::Load_Int)
      .field("Reward", &new_AD_Call::Reward)
      .field("Game_Pannel", &new_AD_Call::Game_Pannel)
      .field("Fight", &new_AD_Call::Fight)
      .field("Shoot_Transform", &new_AD_Call::Shoot_Transform)
      .field("Coin", &new_AD_Call::Coin)
      .field("All_Coin", &new_AD_Call::All_Coin)
      .op("loAd", &new_AD_Call::loAd)
      .op("AfterLoad", &new_AD_Call::AfterLoad)
      .op("InT_Now", &new_AD_Call::InT_Now)
      .op("MRec_Now", &new_AD_Call::MRec_Now)
      .op("Get_Coins_Velk", &new_AD_Call::Get_Coins_Velk)
      .op("Chk_Coins", &new_AD_Call::Chk_Coins)
      .op("ShowVideo_Generic", &new_AD_Call::show_video_generic_named);
}

}  // namespace game
