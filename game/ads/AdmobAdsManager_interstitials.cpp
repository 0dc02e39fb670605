// The interstitial waterfall. Set1, Set2 and the static set run the same steps; the
// slots below say where each set keeps its state, and InterstitialSets.cpp holds its
// texts and events.
#include <string>

#include "engine/core/world.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/KVT_AdIDs.h"
#include "game/ads/Logging.h"

namespace game {
namespace {

using Manager = AdmobAdsManager;
using AdSlot = std::shared_ptr<platform::InterstitialAd> Manager::*;

// One set of steps serves three interstitial sets, reaching each set's state through the pointers
// in its row of a table. A request loads the object of the current tier, and the advert's handlers
// pass every answer to the main loop. A load keeps the tier; a failure moves the flags one tier
// down and fires the fallback that requests again; a close puts in a fresh object and goes back to
// High. ShowInterstitial compares the values left by the two readiness checks, shows the better of
// Set1 and Set2, and requests both when neither is ready.
struct InterstitialSlots {
  AdLoadingStatus* status;
  TierFlags flags;
  // Armed by a High request (to Medium) and by a Medium request (to Low).
  std::array<Manager::Fallback*, 2> fallbacks;
  std::array<AdSlot, 3> objects;
  std::int32_t* loaded_value;  // the set comparison; the static set takes no part
  bool* set_switch;            // besides KVT_AdIDs::IfUseInetstitial
  void (Manager::*load)();
  bool (Manager::*ready)();
};

// Rows stand in the order of the InterstitialSet values, because slots_of uses the value as the
// row number. Within a row, flags and objects run High, Medium, Low and must stay in step, since
// one tier index picks from both. Set1 and Set2 share one switch, so they go on and off together.
const InterstitialSlots kSlots[] = {
    {&Manager::iAdStatus,
     {&Manager::Interstitial_High, &Manager::Interstitial_Medium, &Manager::Interstitial_Low},
     {&Manager::mediumECPM, &Manager::lowEcpm},
     {&Manager::interstitial, &Manager::interstitial2, &Manager::interstitial3},
     &Manager::LoadedInterstitialvalue,
     &KVT_AdIDs::IfUseInterinsidegameplay,
     &Manager::LoadInterstitial,
     &Manager::IsInterstitialAdReady},
    {&Manager::iAdSet2Status,
     {&Manager::Interstitial_High_Set2, &Manager::Interstitial_Medium_Set2, &Manager::Interstitial_Low_Set2},
     {&Manager::mediumECPM_Set2, &Manager::lowEcpm_Set2},
     {&Manager::interstitial_Set2, &Manager::interstitial2_Set2, &Manager::interstitial3_Set2},
     &Manager::LoadedInterstitialvalue_Set2,
     &KVT_AdIDs::IfUseInterinsidegameplay,
     &Manager::LoadInterstitial_Set2,
     &Manager::IsInterstitial_Set2AdReady},
    {&Manager::iAdStatusStatic,
     {&Manager::StaticInterstitial_High, &Manager::StaticInterstitial_Medium, &Manager::StaticInterstitial_Low},
     {&Manager::mediumECPMStatic, &Manager::lowEcpmStatic},
     {&Manager::interstitialStatic, &Manager::interstitialStatic2, &Manager::interstitialStatic3},
     nullptr,
     &KVT_AdIDs::IfUseInterbeforegameplay,
     &Manager::LoadStaticInterstitial,
     &Manager::IsStaticInterstitialAdReady},
};

const InterstitialSlots& slots_of(InterstitialSet set) { return kSlots[static_cast<int>(set)]; }
std::size_t index(int tier) { return tier_index(tier); }

// The game:: prefix is needed: ordinary lookup would stop at this overload and miss the one that
// takes flags. A negative result means that no tier flag is set.
int current_tier(const InterstitialSlots& s) { return game::current_tier(s.flags); }
void set_tier(const InterstitialSlots& s, int tier) { game::set_tier(s.flags, tier); }

// Both switches are read afresh on each call, so a change takes effect at the next request or
// show.
bool switched_on(const InterstitialSlots& s) { return KVT_AdIDs::IfUseInetstitial && *s.set_switch; }

const InterstitialTierTexts& lines_of(InterstitialSet set, int tier) {
  return interstitial_texts(set).lines[index(tier)];
}
const InterstitialTierEvents& events_of(InterstitialSet set, int tier) {
  return interstitial_texts(set).events[index(tier)];
}

}  // namespace

// ---- readiness -------------------------------------------------------------------

bool AdmobAdsManager::interstitial_ready(InterstitialSet set) {
  const InterstitialSlots& s = slots_of(set);
  int tier = current_tier(s);
  if (tier < 0) tier = kLowTier;  // with no flag set, the Low object is the one asked
  // Only the current tier's object counts; an advert held by another tier does not make the set
  // ready.
  const auto& ad = this->*s.objects[index(tier)];
  bool ready = ad && ad->is_loaded();
  // High gives 1, Medium 2, Low 3, and 0 means not ready. ShowInterstitial reads these values
  // right after its readiness calls, so this side effect is part of the method's contract.
  if (s.loaded_value) *s.loaded_value = ready ? tier + 1 : 0;
  return ready;
}

bool AdmobAdsManager::IsInterstitialAdReady() { return interstitial_ready(InterstitialSet::Set1); }
bool AdmobAdsManager::IsInterstitial_Set2AdReady() { return interstitial_ready(InterstitialSet::Set2); }
bool AdmobAdsManager::IsStaticInterstitialAdReady() { return interstitial_ready(InterstitialSet::Static); }

// ---- load requests ---------------------------------------------------------------

void AdmobAdsManager::request_interstitial(InterstitialSet set) {
  const InterstitialSlots& s = slots_of(set);
  // The Loading test keeps a set to one outstanding request. The readiness call also refreshes the
  // set's loaded value, even when the request then goes no further.
  if (!isAdmobInitialized || (this->*s.ready)() || *s.status == AdLoadingStatus::Loading || !switched_on(s) ||
      !reachable())
    return;
  int tier = current_tier(s);
  // Unlike the readiness check, a request does not fall back to Low when no flag is set.
  if (tier < 0) return;
  auto& ad = this->*s.objects[index(tier)];
  if (!ad) return;  // no objects without an initialised SDK
  write_line(lines_of(set, tier).load_request);
  // The next step is armed before the load so that a failure finds it. A High request subscribes
  // the set's own load call to the Medium fallback; when High fails, firing it runs this method
  // again at Medium. Low has nothing after it, which is why there are two fallbacks for three
  // tiers.
  if (tier != kLowTier) s.fallbacks[index(tier)]->subscribe(*this, s.load);
  report(events_of(set, tier).load_request);
  // Handlers go on before load_ad, so that no answer can arrive without a listener.
  attach_interstitial_handlers(set, tier, ad);
  ad->load_ad(platform::AdRequest{});
  *s.status = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadInterstitial() { request_interstitial(InterstitialSet::Set1); }
void AdmobAdsManager::LoadInterstitial_Set2() { request_interstitial(InterstitialSet::Set2); }
void AdmobAdsManager::LoadStaticInterstitial() { request_interstitial(InterstitialSet::Static); }

// ---- advert handlers ---------------------------------------------------------------

void AdmobAdsManager::attach_interstitial_handlers(InterstitialSet set, int tier,
                                                   const std::shared_ptr<platform::InterstitialAd>& ad) {
  auto& attached = interstitial_handlers_on_[static_cast<std::size_t>(set)][index(tier)];
  // When neither side orders before the other, both share one owner, so this object already has
  // its handlers. Retrying a failed object therefore does not subscribe twice, which would run
  // each step twice for one event.
  if (!attached.owner_before(ad) && !ad.owner_before(attached)) return;
  attached = ad;

  // The handlers run on the SDK's thread: they hold the manager weakly and do nothing
  // there but hand the work to the main loop.
  platform::MobileAds* sdk = ads_sdk();
  engine::Ref<AdmobAdsManager> self(*this);
  // Set and tier are captured by value, so an answer carries the tier it was asked for even if the
  // flags have moved since. The steps compare that tier with the flags to spot a stale answer.
  auto on_main = [sdk, self](void (AdmobAdsManager::*step)(InterstitialSet, int), InterstitialSet set, int tier) {
    sdk->run_on_main_thread([self, step, set, tier] {
      // The manager may be gone by the time the queued work runs; the step is then dropped.
      if (AdmobAdsManager* m = self.get()) (m->*step)(set, tier);
    });
  };
  ad->on_ad_loaded.subscribe([on_main, set, tier] { on_main(&AdmobAdsManager::interstitial_loaded, set, tier); });
  ad->on_ad_opening.subscribe([on_main, set, tier] { on_main(&AdmobAdsManager::interstitial_opening, set, tier); });
  ad->on_ad_closed.subscribe([on_main, set, tier] { on_main(&AdmobAdsManager::interstitial_closed, set, tier); });
  ad->on_ad_failed_to_load.subscribe([sdk, self, set, tier](const platform::AdError& error) {
    // The error is only a reference handed to the callback, so its text is copied out before the
    // work is queued.
    sdk->run_on_main_thread([self, set, tier, text = error.to_string()] {
      if (AdmobAdsManager* m = self.get()) m->interstitial_failed(set, tier, text);
    });
  });
}

void AdmobAdsManager::disarm_interstitial_fallback(InterstitialSet set, int tier) {
  const InterstitialSlots& s = slots_of(set);
  // Takes back what request_interstitial subscribed for this tier. Low subscribed nothing, and its
  // index would lie past the end of the two fallbacks.
  if (tier != kLowTier) s.fallbacks[index(tier)]->unsubscribe(*this, s.load);
}

void AdmobAdsManager::interstitial_loaded(InterstitialSet set, int tier) {
  const InterstitialSlots& s = slots_of(set);
  // A lowered flag means the waterfall has moved on, so the late answer changes neither status nor
  // tier.
  if (!*s.flags[index(tier)]) return;
  *s.status = AdLoadingStatus::Loaded;
  write_line(lines_of(set, tier).loaded);
  report(events_of(set, tier).loaded);
  disarm_interstitial_fallback(set, tier);
  // The tier stays where the load succeeded, so that readiness and show look at this object.
  set_tier(s, tier);
}

void AdmobAdsManager::interstitial_failed(InterstitialSet set, int tier, const std::string& error) {
  const InterstitialSlots& s = slots_of(set);
  if (!*s.flags[index(tier)]) return;
  *s.status = AdLoadingStatus::NoInventory;
  std::string line(lines_of(set, tier).no_inventory);
  Logging::Log(interstitial_texts(set).writes_failure_text ? line + error : line);
  report(events_of(set, tier).no_inventory);
  // Nothing is requested from here after Low. With no inventory at all, one load call tries High,
  // Medium and Low once each and then stops, with the status at NoInventory, so a later call can
  // pass the Loading test.
  if (tier == kLowTier) {
    set_tier(s, kHighTier);  // the chain is spent; the next load call starts over
    return;
  }
  // The flags must move before the fallback fires, because the load it calls asks for the current
  // tier. The status has also left Loading by now; otherwise that load would return at once.
  set_tier(s, tier + 1);
  // The index is that of the tier that failed: entry 0, armed by High, leads to Medium, and entry
  // 1 leads to Low.
  Fallback& next = *s.fallbacks[index(tier)];
  if (next.armed()) next.fire();
}

void AdmobAdsManager::interstitial_opening(InterstitialSet set, int tier) {
  const InterstitialSlots& s = slots_of(set);
  *s.status = AdLoadingStatus::NotLoaded;
  // The status is reset for any tier, but High and Medium go on only while their flag is up. Low
  // goes on regardless. The flags are left alone here, since the close step still needs them.
  if (tier != kLowTier && !*s.flags[index(tier)]) return;
  report(events_of(set, tier).displayed);
  write_line(lines_of(set, tier).displayed);
  disarm_interstitial_fallback(set, tier);
}

void AdmobAdsManager::interstitial_closed(InterstitialSet set, int tier) {
  const InterstitialSlots& s = slots_of(set);
  const InterstitialSetTexts& texts = interstitial_texts(set);
  report(events_of(set, tier).closed);
  *s.status = AdLoadingStatus::NotLoaded;
  // The event and the status reset above apply to any tier; only the current tier has its object
  // replaced and the waterfall restarted.
  if (!*s.flags[index(tier)]) return;
  disarm_interstitial_fallback(set, tier);
  // A shown interstitial cannot be shown again: a fresh object takes its place.
  auto& ad = this->*s.objects[index(tier)];
  if (platform::MobileAds* sdk = ads_sdk(); ad && sdk) {
    // The unit id is read before destroy, since the replacement must ask for the same unit. The
    // new object has a new owner, so the next request attaches handlers to it.
    std::string unit = ad->unit_id();
    ad->destroy();
    ad = std::make_shared<platform::InterstitialAd>(*sdk, unit);
  }
  // This comes before either load call below, so that the new request starts at High and not at
  // the tier just shown.
  set_tier(s, kHighTier);
  bool again = texts.requests_again_after_close;
  // The set's texts decide whether the new request comes before or after the closed line. Clearing
  // the flag keeps it to one request per close.
  if (again && texts.requests_before_closed_line[index(tier)]) {
    (this->*s.load)();
    again = false;
  }
  write_line(lines_of(set, tier).closed);
  if (again) (this->*s.load)();
}

// ---- showing one set ---------------------------------------------------------------

void AdmobAdsManager::show_interstitial(InterstitialSet set) {
  const InterstitialSlots& s = slots_of(set);
  const InterstitialSetTexts& texts = interstitial_texts(set);
  if (!isAdmobInitialized || !switched_on(s)) return;
  int tier = current_tier(s);
  if (tier < 0) return;
  // Being reachable only chooses which line and event are written; it does not decide whether the
  // advert is shown.
  if (reachable()) {
    write_line(lines_of(set, tier).show_call);
    report(events_of(set, tier).show_call);
  } else {
    write_line(texts.offline_line);
    report(texts.offline_event);
  }
  // An offline device still shows an advert it already holds.
  auto& ad = this->*s.objects[index(tier)];
  // A show with nothing loaded ends here without asking for a load.
  if (!ad || !ad->is_loaded()) return;
  write_line(lines_of(set, tier).will_display);
  report(events_of(set, tier).will_display);
  ForeGroundedAD = true;
  ad->show();
}

void AdmobAdsManager::ShowInterstitial_Set1() { show_interstitial(InterstitialSet::Set1); }
void AdmobAdsManager::ShowInterstitial_Set2() { show_interstitial(InterstitialSet::Set2); }
void AdmobAdsManager::ShowStaticInterstitial() { show_interstitial(InterstitialSet::Static); }

// ---- choosing between Set1 and Set2 ------------------------------------------------

namespace {

// Takes the value left by interstitial_ready. ShowInterstitial calls this only when Set1 wins with
// both sets ready, so it passes 1 or 2 here and 2 or 3 to set2_diagnostic.
const char* set1_diagnostic(std::int32_t a) {
  switch (a) {
    case 1: return "Set1 H_Ecpm Showing";
    case 2: return "Set1 M_Ecpm Showing";
    case 3: return "Set1 L_Ecpm Showing";
    default: return "Error ---------Ye nai chalna tha set 1 wrong value";
  }
}

const char* set2_diagnostic(std::int32_t b) {
  switch (b) {
    case 1: return "Set2 H_Ecpm Loaded";
    case 2: return "Set2 M_Ecpm Loaded";
    case 3: return "Set2 L_Ecpm Loaded";
    default: return "Error ---------Ye nai chalna tha Set2 wrong value";
  }
}

constexpr const char* kSet1Showing = "Interstitial Set1 Showing-------------------------";
constexpr const char* kSet2Showing = "Interstitial Set2 Showing-------------------------";

}  // namespace

void AdmobAdsManager::ShowInterstitial() {
  if (!isAdmobInitialized || !KVT_AdIDs::IfUseInetstitial || !KVT_AdIDs::IfUseInterinsidegameplay) return;
  // Both checks are stored first and not joined in one condition, because a short circuit would
  // leave the second set's value out of date for the comparison and the log lines.
  bool set1 = IsInterstitialAdReady();
  bool set2 = IsInterstitial_Set2AdReady();
  std::string a = std::to_string(LoadedInterstitialvalue);
  std::string b = std::to_string(LoadedInterstitialvalue_Set2);

  // With Set1 ready at Medium and Set2 at Low the values are 2 and 3, so Set1 is shown and Set2
  // keeps its advert for a later call.
  if (set1 && set2) {
    // The lower value is the dearer tier.
    if (LoadedInterstitialvalue < LoadedInterstitialvalue_Set2) {
      Logging::Log("Set1 " + a + " is showing and  Set2 " + b + " is loaded");
      Logging::Log(set2_diagnostic(LoadedInterstitialvalue_Set2));
      Logging::Log(set1_diagnostic(LoadedInterstitialvalue));
      Logging::Log(kSet1Showing);
      ShowInterstitial_Set1();
    } else if (LoadedInterstitialvalue > LoadedInterstitialvalue_Set2) {
      Logging::Log("Set2 " + b + " is showing and  Set1 " + a + " is loaded");
      Logging::Log(kSet2Showing);
      ShowInterstitial_Set2();
    } else if (firstInerstitial_Set_priority) {
      // A tie goes to the set that waited longer; they take turns, Set1 first.
      Logging::Log("Set1 " + a + " and  Set2 " + b + " is Have Same Value--- Set1 is older so showing");
      Logging::Log(kSet1Showing);
      ShowInterstitial_Set1();
      // Only a tie passes the turn on; a win by value, or by being the only set ready, leaves it
      // as it was.
      firstInerstitial_Set_priority = false;
    } else {
      Logging::Log("Set1 " + a + " and  Set2 " + b + " is Have Same Value--- Set2 is older so showing");
      Logging::Log(kSet2Showing);
      ShowInterstitial_Set2();
      firstInerstitial_Set_priority = true;
    }
  } else if (set1) {
    // The set that is not ready prints as 0. It is not requested here; only the branch with
    // neither set ready asks for loads.
    Logging::Log("Set1 " + a + " is showing and  Set2 " + b + " is Not Loaded");
    Logging::Log(kSet1Showing);
    ShowInterstitial_Set1();
  } else if (set2) {
    Logging::Log("Set2 " + b + " is showing and  Set1 " + a + " is Not Loaded");
    Logging::Log(kSet2Showing);
    ShowInterstitial_Set2();
  } else {
    Logging::Log("Interstitial Not loaded-----------Not a Single One--------------");
    request_both_interstitial_sets();
  }
}

// Both sets start again from High: Set1 now, Set2 eight seconds of game time later (the
// only way Set2 is first asked for).
void AdmobAdsManager::request_both_interstitial_sets() {
  // A set whose request is still out keeps its tier: moving its flags would make the
  // answer to that request look stale, and the set would wait on it for the rest of
  // the run.
  for (InterstitialSet set : {InterstitialSet::Set1, InterstitialSet::Set2}) {
    const InterstitialSlots& s = slots_of(set);
    // For example, a Set1 request still out at Medium stays at Medium, while an idle Set2 goes
    // back to High.
    if (*s.status != AdLoadingStatus::Loading) set_tier(s, kHighTier);
  }
  LoadInterstitial();
  // The delayed call passes through the same guards as any other request, so it does nothing if
  // Set2 is ready or loading by then. The method is named in text, which the compiler does not
  // check.
  invoke("LoadInterstitial_Set2", 8);
}

}  // namespace game
