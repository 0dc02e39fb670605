#pragma once
// The machinery behind MobileAds, shared by the advert objects: the SDK thread, the
// timetable driven by the service tick, the records and the one full-screen slot.
//
// Threads: scheduled steps run on the main thread inside the service tick; events are
// raised from them on the SDK thread while the tick waits. Nothing here holds its own
// lock while it runs a step or raises, so handlers may call back in.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_schedule.h"
#include "platform/ads/ad_state.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/sdk_thread.h"

namespace engine {
class World;
}

namespace platform {

// What a full-screen format raises while its advert is up. Every hook runs on the SDK
// thread; a null hook means the format has no such event.
struct FullScreenShow {
  AdKind kind = AdKind::Interstitial;
  std::string unit_id;
  bool rewarded = false;  // pays after the watch time, unless the player skips
  bool close_first = false;  // the reward waits for the close and follows it
  bool reward_due = false;   // close_first: the reward point has passed (main thread only)
  std::function<void()> present;
  std::function<void(const Reward&)> earn;
  std::function<void()> dismiss;
  std::function<void(const AdError&)> fail;
};

struct MobileAds::Impl {
  Impl(MobileAds& owner, engine::World& world, AdsSimulation& sim);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  MobileAds& owner;

  // ---- time and the timetable ----
  double now() const;
  // Runs `step` on the main thread at the first service tick `delay` real seconds from
  // now (0: the next tick). Negative delays count as 0.
  void after(double delay, AdSchedule::Step step);
  // Raises on the SDK thread and waits for the handlers.
  void raise(const std::function<void()>& fn) { thread_.run(fn); }
  double latency() const;
  // Whether a request fills; asked on the main thread when the answer is due.
  bool fills(AdKind kind, const std::string& unit_id) const;

  // ---- the game's calls ----
  void initialize(std::function<void(const InitializationStatus&)> on_complete);
  void set_partner_consent(const std::string& partner, bool consent);
  void record(AdRecord::What what, AdKind kind, const std::string& unit_id);
  // Takes the screen if the advert is loaded and no other is up (true); otherwise
  // raises the format's failure, if it has one, at the next tick.
  bool show_full_screen(FullScreenShow show, bool loaded);
  void close_full_screen();
  bool full_screen_showing() const;
  std::optional<OnScreenAdvert> full_screen_advert() const;
  std::vector<VisibleBanner> visible_banners() const;
  AdValue paid_value(AdKind kind) const;

  // ---- advert objects ----
  void adopt(const std::shared_ptr<AdState>& state);
  void release();  // called by retire()
  std::size_t live_objects() const;

  // ---- read by tests and scripts ----
  const std::vector<AdRecord>& records() const { return records_; }
  std::size_t count(AdRecord::What what, const std::string& unit_id) const;
  const std::vector<std::pair<std::string, bool>>& consents() const { return consents_; }

 private:
  void tick();
  void open(std::uint64_t id);
  void earn(std::uint64_t id);
  void close(std::uint64_t id);
  void fail_later(const FullScreenShow& show, std::string why);
  std::shared_ptr<FullScreenShow> current_if(std::uint64_t id) const;

  engine::World& world_;
  AdsSimulation& sim_;
  // The service tick outlives us inside the world; it finds us through this.
  std::shared_ptr<std::atomic<Impl*>> gate_;
  AdSchedule schedule_;

  mutable std::mutex mutex_;
  double now_ = 0;
  bool initialize_called_ = false;
  std::vector<AdRecord> records_;
  std::vector<std::pair<std::string, bool>> consents_;
  std::vector<std::weak_ptr<AdState>> states_;
  std::size_t live_ = 0;
  std::shared_ptr<FullScreenShow> current_;  // the advert on screen
  std::uint64_t current_id_ = 0;
  std::uint64_t last_show_id_ = 0;
  bool paused_app_ = false;  // we paused it, so the close resumes it

  SdkThread thread_;  // last: stopped and joined first
};

}  // namespace platform
