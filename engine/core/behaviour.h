#pragma once
// A behaviour is a component with game code. The engine calls, in this order of life:
//   awake       once, the first time its object is active in the hierarchy
//   on_enable   each time it becomes active and enabled
//   start       once, before its first frame update (while enabled)
//   fixed_update / update / late_update   every physics step / frame / after all updates
//   on_disable  each time it stops being active and enabled (also before destruction)
//   on_destroy  once, when it is removed (only if awake ran)
// Trigger and collision callbacks reach every behaviour on both objects of a contact,
// enabled or not, as long as the object is active.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const { return enabled_ && object_active_ && !destroyed(); }
  // How many times on_enable has run: a caller that notes it can tell later whether the
  // behaviour was deactivated in between, even when it is active again.
  std::uint64_t activations() const { return activations_; }
  Behaviour* as_behaviour() final { return this; }

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_application_pause(bool /*paused*/) {}

  // Delayed calls, named by the operation they call (looked up through reflection),
  // in game time. They keep running while the object is inactive and die with it.
  void invoke(std::string_view operation, float delay);
  void invoke_repeating(std::string_view operation, float delay, float rate);
  // The same with the code given directly; the name is what cancel and is_invoking see.
  void invoke(std::string_view name, float delay, std::function<void()> fn);
  void cancel_invoke(std::string_view operation);
  void cancel_invoke();
  bool is_invoking(std::string_view operation) const;
  bool is_invoking() const;

  // Timed routines. They stop when the object is deactivated or destroyed.
  RoutineHandle start_routine(Routine routine);
  // Starts a routine registered by name (an operation that returns a Routine); the
  // handle stops it like any other. Empty when there is no such routine.
  RoutineHandle start_routine(std::string_view name);
  void stop_routine(RoutineHandle handle);
  void stop_all_routines();

 private:
  friend class World;
  friend class GameObject;
  friend class BehaviourRoster;
  std::uint64_t order_ = 0;  // place in creation order; 0 until the world has it (never for prototypes)
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabled_notified_ = false;  // on_enable ran and on_disable has not
  std::uint64_t activations_ = 0;
  // Its object's active_in_hierarchy(), kept here by the object so that the frame loop's
  // check stays in the behaviour's own memory.
  bool object_active_ = false;
  bool start_queued_ = false;      // waiting in the roster's start queue
  bool listed_ = false;            // in the roster's list of behaviours the frame loop runs
};

}  // namespace engine
