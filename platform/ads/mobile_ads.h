#pragma once
// The simulated mobile ads SDK: what the game's ad manager expects of a phone's ads
// SDK, with the behaviour of a real one: results arrive after a latency, on an SDK
// thread, and a shown full-screen advert pauses the app until it closes.
//
// Reproducible runs: the SDK keeps its own schedule in real time (the world's unscaled
// clock) and, at the start of each frame, raises every event that is due on its SDK
// thread while the frame waits for it. Handlers that re-post to the main loop use
// run_on_main_thread: the work runs when the game code of the next unpaused frame
// starts (for an event raised at a frame's start, that same frame).
//
// One MobileAds is installed per World as a service: world.service<MobileAds>().
//
// What the simulated SDK does where a phone's SDK leaves room:
// - A load on an advert whose load is still in flight is ignored (the request is still
//   recorded: the game did ask); a load on a loaded advert loads it again.
// - A shown full-screen advert pauses the app at the next frame's service tick, then
//   says it is on screen; when it closes it says so, then the app resumes (only if the
//   SDK paused it). A show that is refused (not loaded, or another advert up) raises
//   the format's failed-to-show event at the next frame; the interstitial has none.
// - Rewarded formats pay after `watch_time` and close at the later of watch_time and
//   show_time. A skipping player never gets the reward and closes at show_time if
//   that comes before the reward point, else at once. With close_before_reward the
//   reward of a watched video comes right after its close instead. With show_time 0 every
//   full-screen advert stays up until close_full_screen(); closing before the reward
//   point pays nothing.
// - Only the first initialize() initialises; later calls are ignored.
// - Advert objects belong to the main loop and the SDK's handlers: they are not for a
//   third thread. An advert may outlive the SDK; it then does nothing. Destroying the
//   SDK raises nothing more; if it had paused the app for an advert that was up, the
//   app resumes (unless the world itself is going).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_types.h"

namespace engine {
class World;
}

namespace platform {

class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class AppOpenAd;
class BannerView;

// The adapter map a fresh simulation reports: a partner network's adapter first, then
// the SDK's own entry, both ready.
InitializationStatus default_adapters();

// What tests and QA scripts decide about the simulated adverts.
struct AdsSimulation {
  double latency = 0.5;        // real seconds from request to loaded or failed
  double show_time = 3.0;      // real seconds a full-screen advert stays up; 0: until close_full_screen()
  double watch_time = 5.0;     // real seconds until a rewarded video's reward is earned
  bool watch_in_full = true;   // false: the simulated player closes rewarded videos before the reward
  // The order a watched rewarded advert reports its reward and its close in. false: the
  // reward at the reward point, the close after it. true: the reward is held until the
  // advert closes, and reported just after the close (as some networks do).
  bool close_before_reward = false;
  // Whether a request fills; the default (empty) fills everything. Set by tests and
  // scripts; asked on the main thread when the answer is due, and at each banner refresh.
  std::function<bool(AdKind kind, const std::string& unit_id)> fill;
  // The adapter map initialisation reports; the default has the SDK's own entry and a
  // partner entry, both ready.
  InitializationStatus adapters = default_adapters();
  double init_latency = 0.2;  // real seconds until initialisation completes
  Reward reward;              // what a rewarded video or rewarded interstitial pays
};

// What is on the phone's screen, for the window to draw.
struct OnScreenAdvert {
  AdKind kind = AdKind::Interstitial;
  std::string unit_id;
};
struct VisibleBanner {
  std::string unit_id;
  AdSize size;
  AdPosition position = AdPosition::Top;
};

// One request or show, for `expect ad` and `dump ads`.
struct AdRecord {
  enum class What { Request, Show } what;
  AdKind kind;
  std::string unit_id;
  double at = 0;  // real time
};

class MobileAds {
 public:
  explicit MobileAds(engine::World& world);
  ~MobileAds();
  MobileAds(const MobileAds&) = delete;
  MobileAds& operator=(const MobileAds&) = delete;

  // ---- what the game calls ----
  void initialize(std::function<void(const InitializationStatus&)> on_complete);
  // Tells a partner network's mediation adapter that the user consented.
  void set_partner_consent(const std::string& partner, bool consent);
  // The main-thread executor: runs `fn` on the main loop at the start of the next
  // frame's game code. Safe from any thread.
  void run_on_main_thread(std::function<void()> fn);
  // Current UTC time in seconds (follows the world's real clock from a fixed start).
  double utc_now() const;

  // ---- what tests and scripts set and read ----
  AdsSimulation& simulation() { return sim_; }
  // Read between frames on the main loop (handlers append to them).
  const std::vector<AdRecord>& records() const;
  std::size_t count(AdRecord::What what, const std::string& unit_id) const;
  const std::vector<std::pair<std::string, bool>>& consents() const;
  // Closes the full-screen advert on screen (the player's close button).
  void close_full_screen();
  // From an accepted show until the advert closes.
  bool full_screen_showing() const;
  // The full-screen advert up now, if any, and every banner that is shown and loaded.
  std::optional<OnScreenAdvert> full_screen_advert() const;
  std::vector<VisibleBanner> visible_banners() const;
  // Live advert objects of every kind (made and neither destroyed nor released): none
  // may be left over after they are released.
  std::size_t live_objects() const;

  engine::World& world() { return world_; }

  // ---- used by the advert objects ----
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  engine::World& world_;
  AdsSimulation sim_;
  std::unique_ptr<Impl> impl_;
};

// An interstitial (also the video interstitial) for one unit id.
class InterstitialAd {
 public:
  InterstitialAd(MobileAds& sdk, std::string unit_id);
  ~InterstitialAd();  // destroys it
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdEvent<> on_ad_loaded;
  AdEvent<const AdError&> on_ad_failed_to_load;
  AdEvent<> on_ad_opening;
  AdEvent<> on_ad_closed;
  AdEvent<const AdValue&> on_paid_event;

  void load_ad(const AdRequest& request);
  bool is_loaded() const;
  void show();
  void destroy();
  const std::string& unit_id() const { return unit_id_; }

 private:
  struct State;
  MobileAds& sdk_;
  std::string unit_id_;
  std::shared_ptr<State> state_;
};

class RewardedAd {
 public:
  RewardedAd(MobileAds& sdk, std::string unit_id);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  AdEvent<> on_ad_loaded;
  AdEvent<const AdError&> on_ad_failed_to_load;
  AdEvent<> on_ad_opening;
  AdEvent<const AdError&> on_ad_failed_to_show;
  AdEvent<const Reward&> on_user_earned_reward;
  AdEvent<> on_ad_closed;
  AdEvent<const AdValue&> on_paid_event;

  void load_ad(const AdRequest& request);
  bool is_loaded() const;
  void show();
  void destroy();
  const std::string& unit_id() const { return unit_id_; }

 private:
  struct State;
  MobileAds& sdk_;
  std::string unit_id_;
  std::shared_ptr<State> state_;
};

// Loaded through a completion: the callback receives the advert, or an error.
class RewardedInterstitialAd {
 public:
  using Completion = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error)>;
  static void load(MobileAds& sdk, const std::string& unit_id, const AdRequest& request, Completion done);
  ~RewardedInterstitialAd();

  AdEvent<const AdError&> on_ad_failed_to_present_full_screen_content;
  AdEvent<> on_ad_did_present_full_screen_content;
  AdEvent<> on_ad_did_dismiss_full_screen_content;
  AdEvent<const AdValue&> on_paid_event;

  void show(std::function<void(const Reward&)> on_earned);
  void destroy();
  const std::string& unit_id() const { return unit_id_; }

  RewardedInterstitialAd(MobileAds& sdk, std::string unit_id);  // made by load()

 private:
  struct State;
  MobileAds& sdk_;
  std::string unit_id_;
  std::shared_ptr<State> state_;
};

class AppOpenAd {
 public:
  using Completion = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
  // Orientation: the game asks for landscape-left.
  static void load(MobileAds& sdk, const std::string& unit_id, bool landscape_left, const AdRequest& request,
                   Completion done);
  ~AppOpenAd();

  AdEvent<> on_ad_did_dismiss_full_screen_content;
  AdEvent<const AdError&> on_ad_failed_to_present_full_screen_content;
  AdEvent<> on_ad_did_present_full_screen_content;
  AdEvent<> on_ad_did_record_impression;
  AdEvent<const AdValue&> on_paid_event;

  void show();
  void destroy();
  const std::string& unit_id() const { return unit_id_; }

  AppOpenAd(MobileAds& sdk, std::string unit_id);  // made by load()

 private:
  struct State;
  MobileAds& sdk_;
  std::string unit_id_;
  std::shared_ptr<State> state_;
};

// A banner view: created hidden at a position; the SDK refreshes a visible banner by
// itself (every `refresh_seconds` of real time while shown).
class BannerView {
 public:
  BannerView(MobileAds& sdk, std::string unit_id, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  AdEvent<> on_banner_ad_loaded;
  AdEvent<const AdError&> on_banner_ad_load_failed;
  AdEvent<> on_banner_ad_opening;
  AdEvent<> on_banner_ad_closed;
  AdEvent<const AdValue&> on_ad_paid;

  void load_ad(const AdRequest& request);
  void show();
  void hide();
  void set_position(AdPosition p);
  void destroy();
  bool visible() const;
  // Shown and holding an advert: what the phone's screen shows of it.
  bool on_screen() const;
  AdPosition position() const;
  AdSize size() const;
  const std::string& unit_id() const { return unit_id_; }
  static constexpr double refresh_seconds = 60;

 private:
  struct State;
  MobileAds& sdk_;
  std::string unit_id_;
  std::shared_ptr<State> state_;
};

}  // namespace platform
