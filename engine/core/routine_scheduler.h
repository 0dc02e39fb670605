#pragma once
// Runs the timed routines of one world.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle start(Behaviour* owner, Routine routine);
  void stop(RoutineHandle h);
  void stop_owned_by(const Behaviour* owner);
  void stop_all();
  bool running(RoutineHandle h) const;
  std::size_t count() const;
  std::size_t count_owned_by(const Behaviour* owner) const;

  // Resumes every routine whose wait is over; routines started during this call wait
  // for the next one.
  void tick();
  // Frees routines that were stopped.
  void reap();

  const Time& time() const { return time_; }

 private:
  struct Entry {
    std::uint64_t id;
    Routine::Handle handle;
    const Behaviour* owner;
    bool stopped = false;
  };
  bool due(const Routine::promise_type& p) const;
  // Resumes one routine; returns false when it ended (finished, failed or stopped).
  bool resume(Entry& e);

  const Time& time_;
  std::vector<Entry> entries_;
  std::uint64_t next_id_ = 1;
  std::uint64_t running_id_ = 0;
};

}  // namespace engine
