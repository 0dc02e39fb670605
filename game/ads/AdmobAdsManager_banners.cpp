// The small banner (a full-width strip at the top) and the medium banner (a medium
// rectangle at the bottom left): requested hidden, shown where the caller says, hidden
// again without being destroyed, and refreshed between levels.
#include <exception>
#include <string>

#include "engine/core/world.h"
#include "game/ads/BannerSlots.h"
#include "game/ads/KVT_AdIDs.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using F = BannerFormat;
using S = BannerStep;

// Shared by the Small, Adaptive and Smart entries below, so those three formats ask for the same
// unit ids at a given tier and differ only in their views, flags and state.
const std::array<std::string AdmobId::*, 3> kSmallUnits = {
    &AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
    &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM};

// The order of the entries matters: banner_slots() indexes this table by the numeric value of
// BannerFormat, and small_slots() and medium_slots() use 0 and 3 directly. Within an entry, flags,
// views and units go High, Medium, Low. There are only two fallbacks: the first leads from High to
// Medium, the second from Medium to Low. The last field is the load method that a fallback calls
// again.
const BannerSlots kSlots[] = {
    {F::Small,
     &Manager::smallBannerStatus,
     {&Manager::SmallBanner_High_Ecpm, &Manager::SmallBanner_Medium_Ecpm, &Manager::SmallBanner_LowEcpm},
     {&Manager::SmallBannerMediumECPM, &Manager::SmallBannerLowEcpm},
     {&Manager::SmallBanner_High_ECPM, &Manager::SmallBanner_Medium_ECPM, &Manager::SmallBanner_Low_ECPM},
     kSmallUnits,
     &Manager::LoadSmallBanner},
    {F::Adaptive,
     &Manager::smallAdaptiveBannerStatus,
     {&Manager::smallAdaptiveBanner_High_Ecpm, &Manager::SmallAdaptiveBanner_Medium_Ecpm,
      &Manager::SmallAdaptiveBanner_Low_Ecpm},
     {&Manager::SmallAdaptivebannerMediumEcpm, &Manager::SmallAdaptivebannerLowEcpm},
     {&Manager::SmallAdaptiveBannerhighEcpm, &Manager::SmallAdaptiveBannerMediumEcpm,
      &Manager::SmallAdaptiveBannerLowEcpm},
     kSmallUnits,
     &Manager::LoadSmallAdaptiveBanner},
    {F::Smart,
     &Manager::smallSmartBannerStatus,
     {&Manager::SmallSmartBanner_High_Ecpm, &Manager::SmallSmartBanner_Medium_Ecpm,
      &Manager::SmallSmartBanner_Low_Ecpm},
     {&Manager::SmallsmartBannermediumEcpm, &Manager::SmallsmartBannerLowEcpm},
     {&Manager::SmallSmartBannerHighEcpm, &Manager::SmallSmartBannermediumEcpm, &Manager::SmallSmartBannerLowEcpm},
     kSmallUnits,
     &Manager::LoadSmallSmartBanner},
    {F::Medium,
     &Manager::mediumBannerStatus,
     {&Manager::MediumBanner_High_Ecpm, &Manager::MediumBanner_Medium_Ecpm, &Manager::MediumBanner_Low_Ecpm},
     {&Manager::MediumbannerMediumEcpm, &Manager::MediumbannerLowEcpm},
     {&Manager::MediumBannerHighEcpm, &Manager::MediumBannerMediumEcpm, &Manager::MediumBannerLowEcpm},
     {&AdmobId::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
      &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM},
     &Manager::LoadMediumBanner},
};

const BannerSlots& small_slots() { return kSlots[0]; }
const BannerSlots& medium_slots() { return kSlots[3]; }

void line(F f, S s, int tier) { write_line(banner_line(f, s, tier)); }
void step(F f, S s, int tier) { banner_step(f, s, tier); }

// Exceptions while showing are written with the format's prefix; the shown-once marker
// is then not set.
template <class Fn>
void guarded_show(const char* prefix, Fn&& fn) {
  // Only exceptions derived from std::exception stop here; others go on to the caller. A return
  // inside fn leaves just that function, so an early exit in a show method also ends the show
  // without setting its marker.
  try {
    fn();
  } catch (const std::exception& e) {
    Logging::Log(prefix + std::string(e.what()));
  }
}

}  // namespace

const BannerSlots& banner_slots(BannerFormat format) { return kSlots[static_cast<int>(format)]; }

// Returns a reference so that the caller can read or set the marker. The Small and Medium markers
// are static members, so for them the manager passed in plays no part; the other two belong to the
// instance.
bool& banner_loaded_marker(AdmobAdsManager& m, BannerFormat format) {
  switch (format) {
    case F::Small: return AdmobAdsManager::isSmallBannerLoaded;
    case F::Adaptive: return m.isSmallAdaptiveBannerLoaded;
    case F::Smart: return m.isSmallSmartBannerLoaded;
    // Medium leaves the switch for the final return, which also gives the function a result for a
    // value outside the four cases.
    case F::Medium: break;
  }
  return AdmobAdsManager::isMediumBannerLoaded;
}

// ---- views -----------------------------------------------------------------------------

// A new view for the tier's unit id at the format's size and creation place: the small
// formats span the screen's width at the top, the medium rectangle sits bottom left.
std::shared_ptr<platform::BannerView> AdmobAdsManager::make_banner(BannerFormat format, int tier) {
  platform::MobileAds* sdk = ads_sdk();
  // Without an SDK there is no view. The loaders test for this before they arm a fallback or
  // change the state, so a failed creation leaves nothing half done.
  if (!sdk) return nullptr;
  const BannerSlots& s = banner_slots(format);
  const std::string& unit = ADMOB_ID.*s.units[tier_index(tier)];
  if (format == F::Medium)
    return std::make_shared<platform::BannerView>(*sdk, unit, platform::AdSize::medium_rectangle(),
                                                  platform::AdPosition::BottomLeft);
  // The orientation is read once, when the view is made. Anything but the two landscape values, an
  // unknown orientation included, gets the portrait width.
  auto o = world().device().orientation();
  bool landscape = o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
  return std::make_shared<platform::BannerView>(*sdk, unit, platform::AdSize::anchored_adaptive_full_width(landscape),
                                                platform::AdPosition::Top);
}

void AdmobAdsManager::start_banner_load(const std::shared_ptr<platform::BannerView>& view) {
  view->load_ad(platform::AdRequest{});
  // Hidden straight after the request, so that the banner does not appear by itself when it
  // arrives; the show methods make it visible.
  view->hide();
}

// Every banner handler runs on the main loop, as `step(manager, tier)`.
void AdmobAdsManager::attach_banner_handlers(const std::shared_ptr<platform::BannerView>& view, int tier,
                                             const BannerHandlers& h) {
  platform::MobileAds* sdk = ads_sdk();
  // The handlers hold a Ref to the manager and the tier, not the view. An answer is therefore
  // matched to its request by tier alone, which is why the handlers test the tier's flag before
  // they change any state.
  engine::Ref<AdmobAdsManager> self(*this);
  auto on = [sdk, self, tier](void (Manager::*fn)(int)) {
    return [sdk, self, tier, fn] { post(sdk, self, [tier, fn](Manager& m) { (m.*fn)(tier); }); };
  };
  // A null entry in the handler set means that the event gets no subscription. Callers attach the
  // handlers before start_banner_load, so that no answer can come before someone listens for it.
  if (h.loaded) view->on_banner_ad_loaded.subscribe(on(h.loaded));
  if (h.failed)
    view->on_banner_ad_load_failed.subscribe([sdk, self, tier, fn = h.failed](const platform::AdError& e) {
      // The error is turned into text here, because the reference belongs to the callback and the
      // posted step runs later.
      post(sdk, self, [tier, fn, text = e.to_string()](Manager& m) { (m.*fn)(tier, text); });
    });
  if (h.opening) view->on_banner_ad_opening.subscribe(on(h.opening));
  if (h.closed) view->on_banner_ad_closed.subscribe(on(h.closed));
  if (h.paid) view->on_ad_paid.subscribe([f = on(h.paid)](const platform::AdValue&) { f(); });
}

bool AdmobAdsManager::banner_on_screen(BannerFormat format) const {
  // All three views are asked, not just the current tier's: a step to another tier leaves the
  // earlier view in its slot.
  for (auto slot : banner_slots(format).views)
    if (const auto& view = this->*slot; view && view->on_screen()) return true;
  return false;
}

void AdmobAdsManager::hide_banner_views(BannerFormat format) {
  const BannerSlots& s = banner_slots(format);
  // Hides each view that exists, whatever the current tier, since an earlier tier's view may be
  // the visible one. State, flags and loaded markers stay as they are, so a later show can use the
  // same view again.
  for (auto slot : s.views)
    if (auto& view = this->*slot) {
      view->hide();
      line(format, S::Hide, kHighTier);
    }
}

// ---- small banner ----------------------------------------------------------------------

bool AdmobAdsManager::IsSmallBannerReady() { return isSmallBannerLoaded; }

// Requests one tier, the current one, and arms the fallback that calls this method again for the
// next. Example: High fails, small_banner_failed moves the flag to Medium and fires the first
// fallback, and this method then asks for Medium and arms the second. The guard drops calls while
// a request is out or a banner is loaded, so callers may repeat them freely.
void AdmobAdsManager::LoadSmallBanner() {
  const BannerSlots& s = small_slots();
  if (isSmallBannerLoaded || smallBannerStatus == AdLoadingStatus::Loading || !isAdmobInitialized || !reachable() ||
      !KVT_AdIDs::IfUseSmallBanner)
    return;
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  auto view = make_banner(F::Small, tier);
  if (!view) return;
  line(F::Small, S::LoadRequest, tier);
  // Low has no fallback: its index, 2, would lie past the two entries in the table.
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->subscribe(*this, s.load);
  report(banner_event(F::Small, S::LoadRequest, tier));
  this->*s.views[tier_index(tier)] = view;
  attach_banner_handlers(view, tier,
                         {&Manager::small_banner_loaded, &Manager::small_banner_failed, &Manager::small_banner_opening,
                          &Manager::small_banner_closed, nullptr});
  start_banner_load(view);
  // Set last, once the request is out. The answers are posted to the main loop, where
  // small_banner_loaded or small_banner_failed replaces this state.
  smallBannerStatus = AdLoadingStatus::Loading;
}

// A load disarms what the tier's request armed, and the Medium tier both fallbacks; an
// opening or close disarms only the fallback below the tier.
void AdmobAdsManager::disarm_small_banner_fallbacks(int tier, bool on_load) {
  const BannerSlots& s = small_slots();
  // The first entry is High's fallback, the second Medium's. High drops only the first. Medium
  // drops both on a load, but only the second on an opening or close. Low drops the second in
  // either case, which is the one that led to it.
  if (tier == kHighTier || (on_load && tier == kMediumTier)) s.fallbacks[0]->unsubscribe(*this, s.load);
  if (tier != kHighTier) s.fallbacks[1]->unsubscribe(*this, s.load);
}

void AdmobAdsManager::small_banner_loaded(int tier) {
  const BannerSlots& s = small_slots();
  // An answer for a tier that is no longer current changes no state; a late High answer only
  // writes the check line at the end.
  if (tier_flag(s.flags, tier)) {
    smallBannerStatus = AdLoadingStatus::Loaded;
    line(F::Small, S::Loaded, tier);
    set_tier(s.flags, tier);
    disarm_small_banner_fallbacks(tier, true);
    isSmallBannerLoaded = true;
    SmallBannerShowdOnce = false;
    // Exactly one of the three is true after this. small_banner_failed reads them to tell a failed
    // refresh from a failed first load, and CheckAndLoadSmallBanner to see whether a better tier
    // is worth asking for.
    SM_High_Ecpm_Loaded = tier == kHighTier;
    SM_Medium_Ecpm_Loaded = tier == kMediumTier;
    SM_LowEcpm_Loaded = tier == kLowTier;
    if (tier == kMediumTier) Logging::Log("smallBanner:Loaded_M_Ecpm_Check");
  }
  if (tier == kHighTier) Logging::Log("smallBanner:Loaded_H_Ecpm_Check");
}

void AdmobAdsManager::small_banner_failed(int tier, const std::string&) {
  const BannerSlots& s = small_slots();
  if (!tier_flag(s.flags, tier)) return;
  // A banner that loaded at this tier and then failed a refresh keeps what it shows.
  const bool refresh[] = {SM_High_Ecpm_Loaded, SM_Medium_Ecpm_Loaded, SM_LowEcpm_Loaded};
  // Returning here leaves the state, the flags and isSmallBannerLoaded untouched. Example: with
  // Medium loaded, a failed Medium refresh finds the second marker true, writes its line and
  // stops, so ShowSmallBanner still uses the Medium view.
  if (refresh[tier_index(tier)]) {
    if (tier == kHighTier) {
      Logging::Log("High ECPM Already Loaded");
      s.fallbacks[0]->unsubscribe(*this, s.load);
    }
    if (tier == kMediumTier) Logging::Log("Refreash Failled M_Ecpm");
    if (tier == kLowTier) Logging::Log("Refreash Failed Low Ecpm Banner ");
    return;
  }
  // The state must leave Loading and the loaded marker must be false before the fallback fires
  // below, or LoadSmallBanner would return at its guard and the next tier would never be asked.
  smallBannerStatus = AdLoadingStatus::NoInventory;
  line(F::Small, S::NoInventory, tier);
  isSmallBannerLoaded = false;
  if (tier == kLowTier) {
    // The end of the chain: the flag goes back to High and nothing is fired, so the next attempt
    // waits for another call to LoadSmallBanner. Going on from here would repeat the three
    // requests without a pause.
    set_tier(s.flags, kHighTier);
    return;
  }
  if (tier == kHighTier) Logging::Log("mmmmmmmmmmmmmmmIiiiiiiiiiiii");
  // The flag moves before the fallback fires, because LoadSmallBanner reads the tier from the
  // flags. The fallback is still picked by the tier that failed.
  set_tier(s.flags, tier + 1);
  if (tier == kMediumTier) Logging::Log("smallBanner:_M_Ecpm_Failed _to_load");
  Fallback& next = *s.fallbacks[tier_index(tier)];
  if (next.armed()) next.fire();
}

void AdmobAdsManager::small_banner_opening(int tier) {
  if (!tier_flag(small_slots().flags, tier)) return;
  step(F::Small, S::Displayed, tier);
  disarm_small_banner_fallbacks(tier, false);
}

void AdmobAdsManager::small_banner_closed(int tier) {
  const BannerSlots& s = small_slots();
  if (!tier_flag(s.flags, tier)) return;
  step(F::Small, S::Closed, tier);
  disarm_small_banner_fallbacks(tier, false);
  set_tier(s.flags, tier);
}

// Shows the current tier's view and never requests one. A missing view ends the call without the
// shown-once marker, while a view that is still loading is shown anyway.
void AdmobAdsManager::ShowSmallBanner(platform::AdPosition position) {
  const BannerSlots& s = small_slots();
  if (!isAdmobInitialized || !KVT_AdIDs::IfUseSmallBanner) return;
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  guarded_show("Small Banner Error: ", [&] {
    line(F::Small, S::ShowCall, tier);
    auto& view = this->*s.views[tier_index(tier)];
    if (!view) return;
    if (tier == kHighTier && !isSmallBannerLoaded) Logging::Log("Admob:smallBanner: is not Loaded");
    line(F::Small, S::WillDisplay, tier);
    view->hide();
    view->show();
    view->set_position(position);
    SmallBannerShowdOnce = true;
  });
}

void AdmobAdsManager::HideSmallBannerEvent() { hide_banner_views(F::Small); }

// ---- medium banner ---------------------------------------------------------------------

bool AdmobAdsManager::IsMediumBannerReady() { return isMediumBannerLoaded; }

void AdmobAdsManager::LoadMediumBanner() {
  const BannerSlots& s = medium_slots();
  // The same steps as LoadSmallBanner, under the medium banner's own switch. ShowMediumBanner,
  // DestroyMediumBannerEvent and the fallbacks all come through here, so this guard is what keeps
  // them from doubling a request.
  if (isMediumBannerLoaded || mediumBannerStatus == AdLoadingStatus::Loading || !isAdmobInitialized ||
      !reachable() || !KVT_AdIDs::IfUseMRec)
    return;
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  auto view = make_banner(F::Medium, tier);
  if (!view) return;
  line(F::Medium, S::LoadRequest, tier);
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->subscribe(*this, s.load);
  report(banner_event(F::Medium, S::LoadRequest, tier));
  this->*s.views[tier_index(tier)] = view;
  attach_banner_handlers(view, tier,
                         {&Manager::medium_banner_loaded, &Manager::medium_banner_failed,
                          &Manager::medium_banner_opening, &Manager::medium_banner_closed, nullptr});
  start_banner_load(view);
  mediumBannerStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::disarm_medium_banner_fallback(int tier) {
  const BannerSlots& s = medium_slots();
  // High uses entry 0 and Medium entry 1; Low armed nothing and has no entry.
  if (tier != kLowTier) s.fallbacks[tier_index(tier)]->unsubscribe(*this, s.load);
}

void AdmobAdsManager::medium_banner_loaded(int tier) {
  const BannerSlots& s = medium_slots();
  if (!tier_flag(s.flags, tier)) return;
  mediumBannerStatus = AdLoadingStatus::Loaded;
  step(F::Medium, S::Loaded, tier);
  disarm_medium_banner_fallback(tier);
  set_tier(s.flags, tier);
  isMediumBannerLoaded = true;
}

// A failed load, or a failed refresh of a shown banner, steps the tier down.
void AdmobAdsManager::medium_banner_failed(int tier, const std::string& error) {
  const BannerSlots& s = medium_slots();
  if (!tier_flag(s.flags, tier)) return;
  // Both are cleared before the fallback fires, so that LoadMediumBanner passes its guard. Unlike
  // the small banner, a failed refresh gives up the loaded marker too.
  mediumBannerStatus = AdLoadingStatus::NotLoaded;
  isMediumBannerLoaded = false;
  Logging::Log(banner_line(F::Medium, S::NoInventory, tier) + error);
  report(banner_event(F::Medium, S::NoInventory, tier));
  if (tier == kLowTier) {
    set_tier(s.flags, kHighTier);
    return;
  }
  set_tier(s.flags, tier + 1);
  Fallback& next = *s.fallbacks[tier_index(tier)];
  // After a first load fails, this asks for the next tier at once. After a failed refresh the
  // fallback has normally been disarmed by the earlier load, so only the flag moves, and the next
  // LoadMediumBanner call asks for the lower tier.
  if (next.armed()) next.fire();
}

void AdmobAdsManager::medium_banner_opening(int tier) {
  const BannerSlots& s = medium_slots();
  if (!tier_flag(s.flags, tier)) return;
  step(F::Medium, S::Displayed, tier);
  disarm_medium_banner_fallback(tier);
  if (tier == kHighTier) set_tier(s.flags, kHighTier);
  if (tier == kLowTier) set_tier(s.flags, kLowTier);
}

void AdmobAdsManager::medium_banner_closed(int tier) {
  const BannerSlots& s = medium_slots();
  if (!tier_flag(s.flags, tier)) return;
  step(F::Medium, S::Closed, tier);
  disarm_medium_banner_fallback(tier);
  set_tier(s.flags, tier);
}

void AdmobAdsManager::ShowMediumBanner(platform::AdPosition position) {
  const BannerSlots& s = medium_slots();
  if (!isAdmobInitialized || !KVT_AdIDs::IfUseMRec) return;
  int tier = current_tier(s.flags);
  if (tier < 0) return;
  guarded_show("Medium Banner Error: ", [&] {
    step(F::Medium, S::ShowCall, tier);
    auto& view = this->*s.views[tier_index(tier)];
    if (!view) {
      // Only Low asks again when its view is missing; at High or Medium the call just ends.
      if (tier == kLowTier) {
        Logging::Log("GG >> Admob:mediumBanner:AdNotLoaded");
        LoadMediumBanner();
      }
      return;
    }
    line(F::Medium, S::WillDisplay, tier);
    view->show();
    view->set_position(position);
    // An empty High view goes up and asks again; it does not count as shown.
    if (tier == kHighTier && !isMediumBannerLoaded) {
      // While the first request is still out, the guard in LoadMediumBanner makes this call do
      // nothing. It sends a new request when the chain has run down to Low, failed and returned to
      // High, with the old High view still in its slot.
      LoadMediumBanner();
      return;
    }
    MediumBannerShowdOnce = true;
  });
}

void AdmobAdsManager::HideMediumBannerEvent() { hide_banner_views(F::Medium); }

// Between levels: a medium banner that has been seen makes way for a fresh one.
void AdmobAdsManager::DestroyMediumBannerEvent() {
  // Needs both the switch and a banner that counted as shown, so a banner loaded but not yet seen
  // is kept for the next level.
  if (!KVT_AdIDs::IfMRecUseNewRequest || !MediumBannerShowdOnce) return;
  const BannerSlots& s = medium_slots();
  for (auto slot : s.views)
    if (auto& view = this->*slot) {
      Logging::Log("GG >> Admob:mediumBanner:Distroy");
      view->destroy();
      view.reset();
    }
  // State, marker and flag are reset before the load, since LoadMediumBanner returns early on a
  // loaded marker and picks its tier from the flags. If it cannot send a request now, the slots
  // stay empty and a later call starts from High.
  mediumBannerStatus = AdLoadingStatus::NotLoaded;
  isMediumBannerLoaded = false;
  MediumBannerShowdOnce = false;
  set_tier(s.flags, kHighTier);
  LoadMediumBanner();
}

}  // namespace game
