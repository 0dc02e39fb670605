#pragma once
// A small world for unit tests: a manual clock, an in-memory store, a clean console.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"

namespace testing_support {

class TestWorld {
 public:
  explicit TestWorld(std::uint32_t seed = 1);
  ~TestWorld();

  engine::World& world() { return *world_; }
  engine::World* operator->() { return world_.get(); }
  engine::MemoryPrefsStore& prefs() { return prefs_; }
  engine::ManualClock& clock() { return clock_; }

  // Runs `n` frames of `dt` real seconds each.
  void frames(int n, double dt = 1.0 / 60.0);
  // Runs frames of `dt` until `seconds` of real time have passed.
  void run_for(double seconds, double dt = 1.0 / 60.0);
  // Lines logged since this world was made.
  bool logged(const std::string& exact) const { return engine::console().contains_line(exact); }
  bool logged_part(const std::string& part) const { return engine::console().contains_text(part); }
  std::size_t log_count(const std::string& exact) const { return engine::console().count_line(exact); }

 private:
  engine::ManualClock clock_;
  engine::MemoryPrefsStore prefs_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
