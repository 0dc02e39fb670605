/*
 * Runs one headless game from set-up to teardown. Construction completes the options, prepares the
 * data folder and log, and resets the statics; booting then builds a world on the session's clock
 * and store, adds the simulated SDKs and loads the first scene. Device and SDK settings live in
 * the session and are copied into each world it boots, so they can be set before boot and survive
 * a restart.
 */
#include "app/session.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "content/build_list.h"
#include "engine/engine_types.h"
#include "engine/log/console.h"
#include "engine/reflect/registry.h"
#include "game/menu/RealClock.h"
#include "engine/store/sqlite_prefs_store.h"
#include "platform/ads/mobile_ads.h"

namespace app {

// A frame rate of zero or less is refused before the disk is touched, since frames() divides by
// it.
Session::Session(SessionOptions options)
    : options_(std::move(options)), clock_(std::make_unique<engine::ManualClock>()) {
  if (options_.fps <= 0) throw std::invalid_argument("the frame rate must be at least 1");
  if (!options_.build_list) options_.build_list = content::build_list;
  if (!options_.register_types) options_.register_types = content::register_types;
  if (!options_.ad_unit_id) options_.ad_unit_id = game_ad_unit_id;
  // An existing folder is no error here, so the outcome is judged by the error code and by whether
  // a folder is really there.
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir, ec);
  if (ec || !std::filesystem::is_directory(options_.data_dir))
    throw std::runtime_error("cannot create the data folder " + options_.data_dir.string() + ": " + ec.message());

  // Several scripts run in one process; each session starts as a fresh process would.
  engine::console().clear();
  if (!engine::console().open_file((options_.data_dir / kLogFile).string()))
    engine::console().warning("cannot write the log file " + (options_.data_dir / kLogFile).string());
  // Engine types too, so that a script names "Button" the same way before boot as after.
  engine::register_engine_types();
  options_.register_types();
  engine::Registry::global().reset_statics();
}

Session::~Session() {
  shutdown();
  engine::console().open_file("");
}

// Opened on demand, again after a shutdown; a reference taken before restart() is dead afterwards.
engine::PrefsStore& Session::prefs() {
  if (!store_)
    store_ = std::make_unique<engine::SqlitePrefsStore>(options_.data_dir / kStoreFile,
                                                        engine::SqlitePrefsStore::Options{options_.store_vfs});
  return *store_;
}

// The order matters: world_ must be set before install_sdks, which finds the services through it,
// and the set-up callbacks follow the SDKs so they can adjust them. The scene loads last and so
// meets finished settings.
bool Session::boot() {
  if (world_) return false;
  engine::PrefsStore& store = prefs();
  world_ = std::make_unique<engine::World>(*clock_, store, options_.seed);
  apply_device(world_->device());
  world_->set_build_list(options_.build_list());
  install_sdks(*world_);
  for (auto& setup : world_setups_) setup(*world_);
  world_->load_scene_now(0);
  return true;
}

// The world goes first because it was built on the store.
void Session::shutdown() {
  world_.reset();
  store_.reset();
}

// The old clock is replaced only once the world built on it is gone. Settings, set-up callbacks
// and the frame observer carry over; pointers to the old world or clock do not.
void Session::restart() {
  shutdown();
  engine::Registry::global().reset_statics();
  engine::console().clear();  // a new process starts with an empty console
  clock_ = std::make_unique<engine::ManualClock>();
  boot();
}

// The clock moves before the world's frame, so that frame already sees the new time.
void Session::frames(int n) {
  if (!world_) return;
  const double dt = 1.0 / options_.fps;
  for (int i = 0; i < n; ++i) {
    clock_->advance(dt);
    world_->frame();
    if (frame_observer_) frame_observer_(*world_);
  }
}

void Session::wait(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative waits.
  if (!(seconds > 0)) return;
  // A tiny allowance keeps 0.5 s at 60 fps at 30 frames rather than 31.
  frames(static_cast<int>(std::ceil(seconds * options_.fps - 1e-6)));
}

void Session::apply_device(engine::Device& d) const {
  d.set_reachability(device_.reachability);
  d.set_system_memory_mb(device_.system_memory_mb);
  d.set_graphics_memory_mb(device_.graphics_memory_mb);
}

namespace {

// Local date and time of a headless run: 2026-06-01 12:00:00 UTC when the program
// starts, then the run's real clock (a QA `wait 86400` is a day later).
class RunDateTime final : public game::RealClock {
 public:
  explicit RunDateTime(const engine::World& w) : world_(w) {}
  game::LocalMoment now() const override {
    game::LocalMoment start{2026, 6, 1, 12, 0, 0, 0};
    // The cast drops part seconds: 86400.9 s of run time gives 2026-06-02 12:00:00.
    return start.plus_seconds(static_cast<std::int64_t>(world_.time().unscaled_time()));
  }

 private:
  const engine::World& world_;
};

}  // namespace

void Session::install_sdks(engine::World& w) {
  auto ads = std::make_shared<platform::MobileAds>(w);
  // Asked at request time, so rules given before boot meet the manager's ids once it runs.
  ads->simulation().fill = [this](platform::AdKind kind, const std::string& unit_id) {
    // Reads the session's current rules at each request, which is why apply_sdk() has no rules to
    // copy. The captured session outlives the world, as its destructor shuts the world down.
    return rules_fill(sdk_.ad_fill_rules, kind, unit_id, options_.ad_unit_id);
  };
  w.set_service(std::move(ads));
  auto analytics = std::make_shared<platform::Analytics>(w);
  analytics->set_event_file(options_.data_dir / kEventFile);
  w.set_service(std::move(analytics));
  if (!options_.device_date_time) w.set_service<game::RealClock>(std::make_shared<RunDateTime>(w));
  apply_sdk();
}

void Session::apply_sdk() const {
  if (platform::MobileAds* sdk = ads()) {
    platform::AdsSimulation& sim = sdk->simulation();
    sim.latency = sdk_.ad_latency;
    sim.show_time = sdk_.ad_show_time;
    sim.watch_in_full = sdk_.ad_watch_in_full;
    sim.close_before_reward = sdk_.ad_close_first;
  }
  if (platform::Analytics* a = analytics()) a->check_result = sdk_.analytics_result;
}

// Replaces the whole set, so to change one setting start from a copy of sdk_settings().
void Session::set_sdk_settings(SdkSettings s) {
  sdk_ = std::move(s);
  apply_sdk();
}

platform::MobileAds* Session::ads() const { return world_ ? world_->service<platform::MobileAds>() : nullptr; }

platform::Analytics* Session::analytics() const {
  return world_ ? world_->service<platform::Analytics>() : nullptr;
}

std::string Session::ad_unit_id(std::string_view format, int tier) const { return options_.ad_unit_id(format, tier); }

void Session::set_reachability(engine::Reachability r) {
  device_.reachability = r;
  if (world_) world_->device().set_reachability(r);
}

void Session::set_system_memory_mb(int mb) {
  device_.system_memory_mb = mb;
  if (world_) world_->device().set_system_memory_mb(mb);
}

}  // namespace app
