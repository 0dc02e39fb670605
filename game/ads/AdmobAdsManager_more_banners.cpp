// The small adaptive and small smart banners: two more strips at the top that the game
// does not ask for yet. Each tier asks for its own view; a view is destroyed only by
// the next request of its tier.
#include <exception>
#include <string>

#include "game/ads/BannerSlots.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using F = BannerFormat;
using S = BannerStep;

// Two banner formats share one set of steps, with a bool choosing the format and BannerSlots
// giving access to its status, flags, views and fallbacks. A request builds a view for the current
// tier, and the view's handlers lead back to the shared loaded, failed and step methods. A failure
// above Low moves one tier down and fires the fallback, which requests again. Showing works on the
// current tier's view, so the flags decide which banner appears.
F format_of(bool smart) { return smart ? F::Smart : F::Adaptive; }
void step(F f, S s, int tier) { banner_step(f, s, tier); }


}  // namespace

bool AdmobAdsManager::IsSmallAdaptiveBannerReady() { return isSmallAdaptiveBannerLoaded; }
bool AdmobAdsManager::IsSmallSmartBannerReady() { return isSmallSmartBannerLoaded; }
void AdmobAdsManager::LoadSmallAdaptiveBanner() { request_more_banner(false); }
void AdmobAdsManager::LoadSmallSmartBanner() { request_more_banner(true); }

// Their state is never set to Loading, so the loaded marker is what holds a second
// request back.
void AdmobAdsManager::request_more_banner(bool smart) {
  const F f = format_of(smart);
  const BannerSlots& s = banner_slots(f);
  if (banner_loaded_marker(*this, f) || *s.status == AdLoadingStatus::Loading || !isAdmobInitialized || !reachable())
    return;
  int tier = current_tier(s.flags);
  // This check comes before any line, event or subscription, so that a request without an SDK
  // leaves no trace.
  if (tier < 0 || !ads_sdk()) return;
  write_line(banner_line(f, S::LoadRequest, tier));
  // Armed before the load so that a failure at High or Medium can fire the same load call for the
  // next tier down.
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->subscribe(*this, s.load);
  report(banner_event(f, S::LoadRequest, tier));
  // A reference to the manager's own slot, so the assignment below replaces the stored view. The
  // old view is destroyed first, because the slot no longer leads to it afterwards.
  auto& view = this->*s.views[tier_index(tier)];
  if (view) view->destroy();
  view = make_banner(f, tier);
  // Each request makes a new view, so handlers are attached every time. They must match the
  // format, since the tier is all they pass on and the format is fixed by which method is called.
  if (smart)
    attach_banner_handlers(view, tier,
                           {&Manager::smart_banner_loaded, &Manager::smart_banner_failed,
                            &Manager::smart_banner_opening, &Manager::smart_banner_closed,
                            &Manager::smart_banner_clicked});
  else
    attach_banner_handlers(view, tier,
                           {&Manager::adaptive_banner_loaded, &Manager::adaptive_banner_failed,
                            &Manager::adaptive_banner_opening, &Manager::adaptive_banner_closed,
                            &Manager::adaptive_banner_clicked});
  // Started last, so that the handlers are in place before an answer can come.
  start_banner_load(view);
}

void AdmobAdsManager::more_banner_loaded(bool smart, int tier) {
  const F f = format_of(smart);
  const BannerSlots& s = banner_slots(f);
  // An answer for a tier whose flag is down is stale and changes nothing.
  if (!tier_flag(s.flags, tier)) return;
  *s.status = AdLoadingStatus::Loaded;
  step(f, S::Loaded, tier);
  // From now on request_more_banner returns early. Of the handler steps here, only a failure
  // clears the marker; opening, closing and clicking leave it set.
  banner_loaded_marker(*this, f) = true;
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->unsubscribe(*this, s.load);
}

// A Low failure leaves the flags at Low.
void AdmobAdsManager::more_banner_failed(bool smart, int tier, const std::string& error) {
  const F f = format_of(smart);
  const BannerSlots& s = banner_slots(f);
  if (!tier_flag(s.flags, tier)) return;
  *s.status = AdLoadingStatus::NoInventory;
  Logging::Log(banner_line(f, S::NoInventory, tier) + error);
  report(banner_event(f, S::NoInventory, tier));
  banner_loaded_marker(*this, f) = false;
  // The next request therefore asks for Low again, where the interstitials would go back to High.
  if (tier == kLowTier) return;
  // The flags move before the fallback fires, because the request it starts reads the current
  // tier. After a High failure the flags say Medium, and the entry at High's index is the one that
  // asks for it.
  set_tier(s.flags, tier + 1);
  Fallback& next = *s.fallbacks[tier_index(tier)];
  if (next.armed()) next.fire();
}

// Opening, closed and paid: a line, an event, and the tier's fallback disarmed.
void AdmobAdsManager::more_banner_step(bool smart, int tier, BannerStep what) {
  const F f = format_of(smart);
  const BannerSlots& s = banner_slots(f);
  if (!tier_flag(s.flags, tier)) return;
  step(f, what, tier);
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->unsubscribe(*this, s.load);
}

// These wrappers give attach_banner_handlers members that take only a tier, or a tier and an error
// text, and fix the format for the shared step.
void AdmobAdsManager::adaptive_banner_loaded(int tier) { more_banner_loaded(false, tier); }
void AdmobAdsManager::adaptive_banner_failed(int tier, const std::string& e) { more_banner_failed(false, tier, e); }
void AdmobAdsManager::adaptive_banner_opening(int tier) { more_banner_step(false, tier, S::Displayed); }
void AdmobAdsManager::adaptive_banner_closed(int tier) { more_banner_step(false, tier, S::Closed); }
void AdmobAdsManager::adaptive_banner_clicked(int tier) { more_banner_step(false, tier, S::Clicked); }
void AdmobAdsManager::smart_banner_loaded(int tier) { more_banner_loaded(true, tier); }
void AdmobAdsManager::smart_banner_failed(int tier, const std::string& e) { more_banner_failed(true, tier, e); }
void AdmobAdsManager::smart_banner_opening(int tier) { more_banner_step(true, tier, S::Displayed); }
void AdmobAdsManager::smart_banner_closed(int tier) { more_banner_step(true, tier, S::Closed); }
void AdmobAdsManager::smart_banner_clicked(int tier) { more_banner_step(true, tier, S::Clicked); }

void AdmobAdsManager::show_more_banner(bool smart, platform::AdPosition position) {
  const F f = format_of(smart);
  const BannerSlots& s = banner_slots(f);
  if (!isAdmobInitialized) return;
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  // A standard exception from the steps below ends as a log line and does not reach the caller.
  try {
    step(f, S::ShowCall, tier);
    auto& view = this->*s.views[tier_index(tier)];
    // The test is for a view, not for a loaded advert, so a view whose load is still out also
    // takes this path.
    if (view) {
      write_line(banner_line(f, S::WillDisplay, tier));
      view->hide();
      view->show();
      view->set_position(position);
    } else if (tier == kLowTier && smart) {
      // With no view, only the smart banner at Low asks for a load, and that request still goes
      // through its usual guards. The adaptive banner at Low just writes a line, and High and
      // Medium write nothing more.
      Logging::Log("GG >> Admob:smallSmartBanner:AdNotLoaded");
      LoadSmallSmartBanner();
    } else if (tier == kLowTier) {
      Logging::Log("GG >> Admob:smallAdaptiveBanner:AdNotLoaded_L_Ecpm");
    }
  } catch (const std::exception& e) {
    // The std::string is needed because the chosen prefix is a plain character pointer, and two of
    // those cannot be joined with a plus.
    Logging::Log((smart ? "Small Smart Banner Error: " : "Small Adaptive Banner Error: ") + std::string(e.what()));
  }
}

void AdmobAdsManager::ShowSmallAdaptiveBanner(platform::AdPosition position) { show_more_banner(false, position); }
void AdmobAdsManager::ShowSmallSmartBanner(platform::AdPosition position) { show_more_banner(true, position); }

void AdmobAdsManager::HideSmallAdaptiveBannerEvent() { hide_banner_views(F::Adaptive); }

// Only the current tier's smart banner is hidden.
void AdmobAdsManager::HideSmallSmartBannerEvent() {
  const BannerSlots& s = banner_slots(F::Smart);
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  // The hide line is written only when this tier has a view; otherwise the call passes silently.
  if (auto& view = this->*s.views[tier_index(tier)]) {
    view->hide();
    write_line(banner_line(F::Smart, S::Hide, tier));
  }
}

}  // namespace game
