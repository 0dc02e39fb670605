#pragma once
// The simulated analytics SDK: a dependency check answered later on another thread,
// switching collection on, and logging an event by name. Logged events go to memory
// (for tests) and, when a file is set, one JSON line each to events.jsonl.
//
// One Analytics is installed per World as a service: world.service<Analytics>().
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// The SDK's dependency-check result; 0 means available.
enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2, UnavailableMissing = 3,
                              UnavailablePermission = 4, UnavailableUpdaterequired = 5, UnavailableUpdating = 6,
                              UnavailableOther = 7 };
const char* to_string(DependencyStatus s);

struct LoggedEvent {
  std::string name;
  double at = 0;  // the world's real time
};

class Analytics {
 public:
  explicit Analytics(engine::World& world);
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // ---- what the game calls ----
  // Answers on another thread after `check_latency` real seconds (raised at the start
  // of a frame while the frame waits, like the ads SDK).
  void check_and_fix_dependencies(std::function<void(DependencyStatus)> done);
  void set_collection_enabled(bool on);
  bool collection_enabled() const;
  void log_event(const std::string& name);

  // ---- what tests and scripts set and read ----
  DependencyStatus check_result = DependencyStatus::Available;
  double check_latency = 0.3;
  void set_event_file(std::filesystem::path file);  // empty: memory only
  std::vector<LoggedEvent> events() const;
  std::size_t count(const std::string& name) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
