/*
 * Connects a behaviour to its world's services: enabling goes to the roster, delayed calls to the
 * invoke scheduler and coroutines to the routine runner. Operations given by name are looked up
 * through the type registry first, and a failed lookup logs an error and schedules or starts
 * nothing. The behaviour passes itself along as owner, which is how its calls and routines are
 * later found and cancelled together.
 */
#include "engine/core/behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/reflect/registry.h"

namespace engine {

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Only enabling needs a wake: the roster skips disabled behaviours by itself, but has to be told
  // when one may run again.
  if (on) world().wake(*this);
  if (!world().building()) world().sync_behaviour(*this);
}

namespace {
const OperationInfo* find_operation(const Behaviour& b, std::string_view name) {
  // typeid on a reference to a polymorphic class gives the derived type, so operations of the
  // concrete behaviour are found.
  const TypeInfo* t = Registry::global().find(typeid(b));
  return t ? t->operation(name) : nullptr;
}

std::function<void()> call_by_name(Behaviour& b, std::string_view name) {
  const OperationInfo* op = find_operation(b, name);
  if (!op) {
    const TypeInfo* t = Registry::global().find(typeid(b));
    console().error("Trying to invoke method " + std::string(t ? t->name : "?") + "." + std::string(name) +
                    " couldn't be called.");
    return {};
  }
  Behaviour* self = &b;
  // An empty function, returned above on failure, tests false in invoke() and invoke_repeating(),
  // so they skip scheduling.
  return [self, op] { op->call(self, Value{}); };
}

// A negative delay counts as zero, so the call is due at the current game time.
double due_in(const World& w, float delay) { return w.time().time() + std::max(static_cast<double>(delay), 0.0); }
}  // namespace

void Behaviour::invoke(std::string_view operation, float delay) {
  if (auto fn = call_by_name(*this, operation))
    world().invokes().schedule(*this, std::string(operation), due_in(world(), delay), -1, fn);
}

void Behaviour::invoke_repeating(std::string_view operation, float delay, float rate) {
  // A rate of zero or less is passed as 0, never as a negative, because invoke() passes -1 for a
  // single call.
  if (auto fn = call_by_name(*this, operation))
    world().invokes().schedule(*this, std::string(operation), due_in(world(), delay), rate > 0 ? rate : 0, fn);
}

void Behaviour::invoke(std::string_view name, float delay, std::function<void()> fn) {
  world().invokes().schedule(*this, std::string(name), due_in(world(), delay), -1, std::move(fn));
}

void Behaviour::cancel_invoke(std::string_view operation) { world().invokes().cancel(*this, operation); }
void Behaviour::cancel_invoke() { world().invokes().cancel(*this, {}); }
bool Behaviour::is_invoking(std::string_view operation) const { return world().invokes().pending(*this, operation); }
bool Behaviour::is_invoking() const { return world().invokes().pending(*this, {}); }

RoutineHandle Behaviour::start_routine(Routine routine) {
  if (!game_object().active_in_hierarchy() || destroyed()) {
    const TypeInfo* t = Registry::global().find(typeid(*this));
    console().error("Coroutine couldn't be started because the the game object '" + game_object().name() +
                    "' is inactive! (" + (t ? t->name : std::string("?")) + ")");
    return {};
  }
  return world().routines().start(this, std::move(routine));
}

RoutineHandle Behaviour::start_routine(std::string_view name) {
  const OperationInfo* op = find_operation(*this, name);
  if (!op || !op->is_routine) {
    console().error("Coroutine '" + std::string(name) + "' couldn't be started: no such routine");
    return {};
  }
  // Going through the other overload applies its check for an inactive or destroyed object here as
  // well.
  return start_routine(op->make_routine(this));
}

void Behaviour::stop_routine(RoutineHandle handle) { world().routines().stop(handle); }
void Behaviour::stop_all_routines() { world().routines().stop_owned_by(this); }

}  // namespace engine
