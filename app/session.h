#pragma once
// A headless run of the game: the data folder, a manual clock stepped 1/fps per frame,
// the progress store in the data folder and the World with the build list. A QA
// `restart` ends the program normally and starts it again on the same folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ad_units.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/store/prefs_store.h"
#include "engine/time/clock.h"
#include "platform/analytics/analytics.h"

namespace platform {
class MobileAds;
}

namespace app {

struct SessionOptions {
  std::filesystem::path data_dir;  // created when missing
  std::uint32_t seed = 1;
  int fps = 60;
  // The game's scenes and types unless given; tests pass tiny scenes of their own.
  std::function<std::vector<engine::SceneEntry>()> build_list;
  std::function<void()> register_types;
  // The unit id of an advert format and tier in the running game; the game's ad
  // manager unless given (tests pass a small catalogue of their own).
  AdUnitLookup ad_unit_id;
  // The date and time the game sees (the daily reward). Headless runs start at a fixed
  // moment and follow the run's own clock, so a script is the same on every day; the
  // window sets this to use the device's local time.
  bool device_date_time = false;
  // The SQLite VFS the progress store opens its file through; the system's when empty
  // (tests put one in between that fails or kills on cue).
  std::string store_vfs;
};

// What the phone reports; kept by the session so that it applies to every world it starts.
struct DeviceSettings {
  engine::Reachability reachability = engine::Reachability::LocalNetwork;
  int system_memory_mb = 4096;
  int graphics_memory_mb = 2048;
};

// What scripts decide about the simulated SDKs; kept by the session like the device.
struct SdkSettings {
  platform::DependencyStatus analytics_result = platform::DependencyStatus::Available;
  double ad_latency = 0.5;    // real seconds from request to loaded or failed
  double ad_show_time = 3.0;  // real seconds a full-screen advert stays up; 0: until closed
  bool ad_watch_in_full = true;
  bool ad_close_first = false;  // a watched rewarded advert reports its close before its reward
  std::vector<AdFillRule> ad_fill_rules;  // later rules win; none: every unit fills
};

class Session {
 public:
  static constexpr const char* kStoreFile = "progress.db";
  static constexpr const char* kLogFile = "stuntworks.log";
  static constexpr const char* kEventFile = "events.jsonl";

  explicit Session(SessionOptions options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the program at build index 0. False (and nothing done) when already booted.
  bool boot();
  // Ends the program normally and boots it again; statics start over as in a new process.
  void restart();
  bool booted() const { return world_ != nullptr; }

  // Frames of 1/fps real seconds each; nothing happens before boot.
  void frames(int n);
  // Runs whole frames until at least `seconds` of real time have passed.
  void wait(double seconds);

  // The store is opened on first use, so values set before boot reach the booted game.
  engine::PrefsStore& prefs();
  engine::World* world() { return world_.get(); }
  engine::ManualClock& clock() { return *clock_; }
  int fps() const { return options_.fps; }
  const std::filesystem::path& data_dir() const { return options_.data_dir; }

  const DeviceSettings& device_settings() const { return device_; }
  // Applies at once to a running world and to every later one.
  void set_reachability(engine::Reachability r);
  void set_system_memory_mb(int mb);

  const SdkSettings& sdk_settings() const { return sdk_; }
  // Applies at once to the running world's SDKs and to every later world.
  void set_sdk_settings(SdkSettings s);
  // The simulated SDKs of the running world; nullptr before boot.
  platform::MobileAds* ads() const;
  platform::Analytics* analytics() const;
  // The unit id of a QA format name and tier in the running game; empty when none.
  std::string ad_unit_id(std::string_view format, int tier) const;

  // Code run on every new world before its first scene loads (simulated SDK set-up).
  void add_world_setup(std::function<void(engine::World&)> fn) { world_setups_.push_back(std::move(fn)); }

  // A window that shows a script's run draws after every frame; headless runs have none.
  void set_frame_observer(std::function<void(engine::World&)> fn) { frame_observer_ = std::move(fn); }
  // Saves the frame on screen as NAME; returns what went wrong, empty when saved. Headless
  // runs have no taker: a script's screenshot is then skipped.
  using ScreenshotTaker = std::function<std::string(const std::string& name)>;
  void set_screenshot_taker(ScreenshotTaker fn) { screenshot_taker_ = std::move(fn); }
  const ScreenshotTaker& screenshot_taker() const { return screenshot_taker_; }

 private:
  void shutdown();
  void apply_device(engine::Device& d) const;
  void install_sdks(engine::World& w);
  void apply_sdk() const;

  SessionOptions options_;
  DeviceSettings device_;
  SdkSettings sdk_;
  std::vector<std::function<void(engine::World&)>> world_setups_;
  std::function<void(engine::World&)> frame_observer_;
  ScreenshotTaker screenshot_taker_;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
