#include "platform/analytics/analytics.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <thread>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "platform/analytics/event_line.h"

namespace platform {

const char* to_string(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";  // a value cast from a bad number
}

namespace {

// The SDK's own thread. run_and_wait hands it one job and blocks until the job has
// run, so answers come from another thread yet at a frame-exact moment.
class SdkThread {
 public:
  SdkThread() : thread_([this] { loop(); }) {}
  ~SdkThread() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void run_and_wait(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    std::uint64_t ticket = ++queued_;
    jobs_.push_back(std::move(job));
    wake_.notify_all();
    done_cv_.wait(lock, [&] { return finished_ >= ticket; });
  }

 private:
  void loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping with nothing left
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      try {
        job();
      } catch (const std::exception& e) {
        engine::console().error(std::string("exception in an analytics callback: ") + e.what());
      } catch (...) {
        engine::console().error("exception in an analytics callback");
      }
      lock.lock();
      ++finished_;
      done_cv_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_cv_;
  std::deque<std::function<void()>> jobs_;
  std::uint64_t queued_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above is ready
};

struct PendingCheck {
  double due = 0;
  DependencyStatus result = DependencyStatus::Available;
  std::function<void(DependencyStatus)> done;
};

// Checks due within this much of a frame's time count as due: 0.3 s of 1/60 frames
// must not slip a frame through rounding.
constexpr double kDueSlack = 1e-9;

}  // namespace

struct Analytics::Impl {
  engine::World& world;
  SdkThread sdk;
  // The world keeps our service tick for its whole life; this lets the tick see
  // that the SDK is gone (a test may drop it before its world).
  std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);

  mutable std::mutex mutex;
  std::vector<PendingCheck> pending;
  bool collection = false;
  std::vector<LoggedEvent> events;
  std::filesystem::path file_path;
  std::ofstream file;
  bool file_failed = false;

  explicit Impl(engine::World& w) : world(w) {}

  void tick() {
    std::vector<PendingCheck> due;
    {
      std::lock_guard lock(mutex);
      double now = world.time().unscaled_time();
      auto it = std::stable_partition(pending.begin(), pending.end(),
                                      [&](const PendingCheck& c) { return c.due > now + kDueSlack; });
      due.assign(std::make_move_iterator(it), std::make_move_iterator(pending.end()));
      pending.erase(it, pending.end());
    }
    for (auto& c : due)
      if (c.done) sdk.run_and_wait([&c] { c.done(c.result); });
  }

  void file_failure(const std::string& why) {
    if (file_failed) return;
    file_failed = true;
    engine::console().error("analytics: cannot write the event file " + file_path.string() + " (" + why +
                            "); events are kept in memory only");
  }

  void write_line(const LoggedEvent& e) {
    if (file_path.empty() || file_failed) return;
    file << event_line(e.name, e.at) << '\n';
    file.flush();
    if (!file) file_failure("write failed");
  }
};

Analytics::Analytics(engine::World& world) : impl_(std::make_unique<Impl>(world)) {
  world.add_service_tick([self = impl_->self] {
    if (Impl* impl = *self) impl->tick();
  });
}

Analytics::~Analytics() { *impl_->self = nullptr; }

void Analytics::check_and_fix_dependencies(std::function<void(DependencyStatus)> done) {
  std::lock_guard lock(impl_->mutex);
  // The result is decided when the game asks, so a script's setting applies to the next check.
  impl_->pending.push_back({impl_->world.time().unscaled_time() + check_latency, check_result, std::move(done)});
}

void Analytics::set_collection_enabled(bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->collection = on;
}

bool Analytics::collection_enabled() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->collection;
}

void Analytics::log_event(const std::string& name) {
  std::lock_guard lock(impl_->mutex);
  impl_->events.push_back({name, impl_->world.time().unscaled_time()});
  impl_->write_line(impl_->events.back());
}

void Analytics::set_event_file(std::filesystem::path file) {
  std::lock_guard lock(impl_->mutex);
  impl_->file.close();
  impl_->file.clear();
  impl_->file_failed = false;
  impl_->file_path = std::move(file);
  if (impl_->file_path.empty()) return;
  impl_->file.open(impl_->file_path, std::ios::out | std::ios::app | std::ios::binary);
  if (!impl_->file) impl_->file_failure("cannot open it");
}

std::vector<LoggedEvent> Analytics::events() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->events;
}

std::size_t Analytics::count(const std::string& name) const {
  std::lock_guard lock(impl_->mutex);
  std::size_t n = 0;
  for (auto& e : impl_->events) n += e.name == name ? 1 : 0;
  return n;
}

}  // namespace platform
