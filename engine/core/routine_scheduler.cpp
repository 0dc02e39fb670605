/*
 * Owns the coroutine frames of started routines and decides when each goes on. await_suspend
 * writes the wait into the coroutine's promise, due reads it back on later ticks, and resume runs
 * the coroutine to its next wait or its end. Stopping just sets a flag: a routine may stop itself,
 * and its frame must not be destroyed while it is executing, so the freeing is left to start and
 * reap.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/console.h"
#include "engine/time/time.h"

namespace engine {

void RoutineWait::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  const Time& t = p.scheduler->time();
  p.wait = kind;
  p.suspended_frame = t.frame_count();
  p.condition = std::move(condition);
  if (kind == WaitKind::GameSeconds) p.until = t.time() + seconds;
  if (kind == WaitKind::RealSeconds) p.until = t.unscaled_time() + seconds;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) e.handle.destroy();
}

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  // Set before the first resume, because await_suspend reads the time through it.
  h.promise().scheduler = this;
  entries_.push_back({next_id_++, h, owner});
  // resume() may add entries, so work on a copy of the id, not a reference.
  std::uint64_t id = entries_.back().id;
  Entry copy = entries_.back();
  bool alive = resume(copy);
  // Looked up again by id, as entries_ may have moved; a stop made during the first run shows on
  // this entry, not on the copy.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (it != entries_.end() && (!alive || it->stopped)) {
    it->handle.destroy();
    entries_.erase(it);
    return {id};
  }
  return {id};
}

bool RoutineScheduler::resume(Entry& e) {
  // Saved and put back because a routine may start another, whose resume then nests inside this
  // one.
  std::uint64_t outer = running_id_;
  running_id_ = e.id;
  e.handle.resume();
  running_id_ = outer;
  auto& p = e.handle.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      console().error(std::string("exception in a timed routine: ") + ex.what());
    } catch (...) {
      console().error("exception in a timed routine");
    }
    return false;
  }
  return !e.handle.done();
}

void RoutineScheduler::stop(RoutineHandle h) {
  for (auto& e : entries_)
    if (e.id == h.id) e.stopped = true;
}

void RoutineScheduler::stop_owned_by(const Behaviour* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.stopped = true;
}

void RoutineScheduler::stop_all() {
  for (auto& e : entries_) e.stopped = true;
}

bool RoutineScheduler::running(RoutineHandle h) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == h.id && !e.stopped; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

std::size_t RoutineScheduler::count_owned_by(const Behaviour* owner) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.stopped && e.owner == owner; }));
}

bool RoutineScheduler::due(const Routine::promise_type& p) const {
  // Even wait_seconds(0), or a condition that already holds, waits for a later frame than the one
  // it suspended in.
  if (time_.frame_count() <= p.suspended_frame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      return time_.time() + 1e-9 >= p.until;
    case WaitKind::RealSeconds:
      return time_.unscaled_time() + 1e-9 >= p.until;
    case WaitKind::Condition:
      return !p.condition || p.condition();
  }
  return true;
}

void RoutineScheduler::tick() {
  reap();
  std::uint64_t last_id = next_id_;  // routines started during this tick wait for the next
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // With next_id_ at 5 on entry, ids 1 to 4 may run, while a routine started meanwhile gets id 5
    // and is passed over.
    if (entries_[i].id >= last_id || entries_[i].stopped) continue;
    if (!due(entries_[i].handle.promise())) continue;
    Entry copy = entries_[i];
    bool alive = resume(copy);  // entries_ may grow (and move) while this runs
    if (!alive) entries_[i].stopped = true;
  }
  reap();
}

void RoutineScheduler::reap() {
  std::erase_if(entries_, [&](Entry& e) {
    // The running routine is spared because its frame is still in use; its flag stays set for a
    // later pass.
    if (!e.stopped || e.id == running_id_) return false;
    e.handle.destroy();
    return true;
  });
}

}  // namespace engine
