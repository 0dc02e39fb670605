/*
 * Runs a state machine over named states. Each update moves the current state's time on, fires the
 * events passed on the way and then takes at most one transition whose conditions hold. Events run
 * other code in the middle of that step and may change the state. entries_, raised at each entry,
 * is how the step notices this and stops before it overwrites the new state's time.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/reflect/registry.h"

namespace engine {
namespace {

// Frame times add up in float; a state this close to its end has ended.
constexpr float kEndSlack = 1e-5f;
// A very short looping state on a long frame would otherwise loop for ages.
constexpr int kMaxPassesPerUpdate = 64;

}  // namespace

void Animator::add_state(AnimatorState s) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& x) { return x.name == s.name; });
  if (it != states_.end())
    *it = std::move(s);
  else
    states_.push_back(std::move(s));
  // Makes the next update check the transitions again, since a new state may be the one a
  // transition was missing.
  checked_ = false;
}

void Animator::add_transition(AnimatorTransition t) {
  transitions_.push_back(std::move(t));
  checked_ = false;
}

// A parameter comes into being when first set; until then the getters answer false or 0.
void Animator::set_bool(const std::string& name, bool v) { params_.bools[name] = v; }
void Animator::set_trigger(const std::string& name) { params_.triggers[name] = true; }
void Animator::reset_trigger(const std::string& name) { params_.triggers[name] = false; }
void Animator::set_float(const std::string& name, float v) { params_.floats[name] = v; }
void Animator::set_integer(const std::string& name, int v) { params_.ints[name] = v; }

bool Animator::get_bool(const std::string& name) const {
  auto it = params_.bools.find(name);
  return it != params_.bools.end() && it->second;
}

float Animator::get_float(const std::string& name) const {
  auto it = params_.floats.find(name);
  return it == params_.floats.end() ? 0.f : it->second;
}

int Animator::get_integer(const std::string& name) const {
  auto it = params_.ints.find(name);
  return it == params_.ints.end() ? 0 : it->second;
}

bool Animator::trigger_pending(const std::string& name) const {
  auto it = params_.triggers.find(name);
  return it != params_.triggers.end() && it->second;
}

const AnimatorState* Animator::state(const std::string& name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::has_state(const std::string& name) const { return state(name) != nullptr; }

void Animator::play(const std::string& name) {
  // Playing the running state by name leaves its time alone; the overload with a time restarts it.
  if (name == current_ && has_state(name)) return;
  play(name, 0.f);
}

void Animator::play(const std::string& name, float normalized_time) {
  const AnimatorState* s = state(name);
  if (!s) {
    console().error("Animator on '" + game_object().path() + "': there is no state '" + name + "'");
    return;
  }
  float length = s->length;
  enter(name);
  // The time is a share of the length: 0.25 of a 2 second state starts at 0.5. Events before that
  // point are passed over, but one exactly on it fires.
  state_time_ = std::clamp(normalized_time, 0.f, 1.f) * length;
}

void Animator::enter(const std::string& name) {
  current_ = name;
  state_time_ = 0;
  at_pass_start_ = true;
  // A count, not a comparison of names, so that an event which re-enters the same state is noticed
  // too.
  ++entries_;
}

void Animator::on_enable() {
  // Enabling again carries on in the state and at the time it had, and a state played before the
  // first enable is kept.
  if (!current_.empty()) return;
  // As in the editor, the first state added is the default unless content names one.
  std::string first = !default_state.empty() ? default_state : (states_.empty() ? std::string() : states_[0].name);
  if (!first.empty()) play(first, 0.f);
}

void Animator::check_setup() {
  if (checked_) return;
  checked_ = true;
  const std::string who = "Animator on '" + game_object().path() + "': a transition ";
  for (auto& t : transitions_) {
    if (!has_state(t.to)) console().error(who + "leads to unknown state '" + t.to + "'");
    if (!t.from.empty() && !has_state(t.from)) console().error(who + "starts at unknown state '" + t.from + "'");
  }
}

void Animator::update() {
  auto keep = shared_from_this();  // an event may destroy the object
  check_setup();
  const Time& t = world().time();
  float dt = (unscaled_time ? t.unscaled_delta_time() : t.delta_time()) * speed;
  std::uint64_t entries = entries_;
  bool pass_ended = advance(dt);
  if (entered_since(entries)) return;  // an event jumped to another state: it starts next frame
  take_transition(pass_ended);
}

bool Animator::advance(float dt) {
  const AnimatorState* s = state(current_);
  // With no time to add, no events fire, but update still looks for a transition, so parameters
  // work while time stands still.
  if (!s || dt <= 0) return false;
  const float length = std::max(s->length, 0.f);
  const std::uint64_t entries = entries_;
  // A looping state of no length is handled here as well, as its passes would never use up the
  // frame's time.
  if (!s->loop || length <= 0) {
    // Non-looping states hold at their end.
    float to = std::min(state_time_ + dt, length);
    // Events go out before the time is stored, so a jump made by one of them keeps the time it
    // set.
    fire_events(state_time_, to);
    if (entered_since(entries)) return false;
    state_time_ = to;
    return to >= length - kEndSlack;
  }
  float from = state_time_;
  float remaining = dt;
  bool ended = false;
  for (int pass = 0; pass < kMaxPassesPerUpdate; ++pass) {
    // With length 1, a time of 0.75 and a step of 1.5, the first pass fires up to 1 and leaves
    // 1.25, the second fires 0 to 1 and leaves 0.25, and the state rests at 0.25 with ended true.
    float to = from + remaining;
    if (to < length) {
      fire_events(from, to);
      if (entered_since(entries)) return false;
      state_time_ = to;
      return ended;
    }
    fire_events(from, length);
    if (entered_since(entries)) return false;
    ended = true;
    remaining = to - length;
    from = 0;
    // Lets an event at time 0 fire again on the new pass.
    at_pass_start_ = true;
  }
  // Reached when the pass limit runs out: the time left is folded into one pass, and the events of
  // the skipped passes do not fire.
  state_time_ = std::fmod(remaining, length);
  return ended;
}

void Animator::fire_events(float from, float to) {
  const AnimatorState* s = state(current_);
  if (!s) return;
  const bool inclusive = at_pass_start_;
  // Cleared before any event is sent, so that a state entered by an event keeps its own mark.
  at_pass_start_ = false;
  // Copies: an event may add states or clear the list while we go through it.
  const float length = s->length;
  const std::vector<AnimationEvent> events = s->events;
  const std::uint64_t entries = entries_;
  for (const AnimationEvent& e : events) {
    // Events placed past the end of a clip fire when it ends.
    float at = std::min(e.time, length);
    // The start is left out and the end included, so an event at 0.5 fires in the frame from 0.4
    // to 0.5 and not again in the one from 0.5 to 0.6. This also keeps a state held at its end
    // from repeating its last event.
    bool passed = (from < at || (inclusive && at == from)) && at <= to;
    if (!passed) continue;
    send_event(e.operation);
    if (entered_since(entries)) return;
  }
}

void Animator::send_event(const std::string& operation) {
  // A copy of the list, because a receiver may add or remove components. The event goes to each
  // live behaviour that has the operation, not just the first.
  const auto components = game_object().components();
  bool received = false;
  for (const auto& c : components) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->destroyed()) continue;
    const TypeInfo* t = Registry::global().find(typeid(*b));
    if (!t || !t->operation(operation)) continue;
    received = true;
    world().guarded(operation.c_str(), *b, [&] { Registry::global().call(*b, operation); });
  }
  if (!received)
    console().error("AnimationEvent '" + operation + "' on '" + game_object().path() + "' has no receiver");
}

float Animator::number(const std::string& name) const {
  // An integer wins over a float of the same name. A parameter never set counts as 0, so Less than
  // 1 holds for it.
  if (auto it = params_.ints.find(name); it != params_.ints.end()) return static_cast<float>(it->second);
  return get_float(name);
}

bool Animator::conditions_hold(const AnimatorTransition& t) const {
  // An empty list holds, which leaves such a transition to its exit time, or to the next update if
  // it has none.
  for (const AnimatorCondition& c : t.conditions) {
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = get_bool(c.parameter) || trigger_pending(c.parameter); break;
      case ConditionMode::IfNot: ok = !get_bool(c.parameter); break;
      case ConditionMode::Greater: ok = number(c.parameter) > c.threshold; break;
      case ConditionMode::Less: ok = number(c.parameter) < c.threshold; break;
      case ConditionMode::Equals: ok = number(c.parameter) == c.threshold; break;
      case ConditionMode::Trigger: ok = trigger_pending(c.parameter); break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::consume_triggers(const AnimatorTransition& t) {
  // If accepts a trigger as well as a bool, so its trigger is used up too; a bool of that name
  // stays set.
  for (const AnimatorCondition& c : t.conditions)
    if (c.mode == ConditionMode::Trigger || c.mode == ConditionMode::If) reset_trigger(c.parameter);
}

void Animator::take_transition(bool pass_ended) {
  const AnimatorState* s = state(current_);
  // A looping state is at its end just in the frame that finishes a pass, while a non-looping one
  // stays at its end for as long as it is held.
  const bool at_end = s && (s->loop ? pass_ended : state_time_ >= s->length - kEndSlack);
  // Any-state transitions come first, then those of the current state, each in the order added.
  for (bool any : {true, false}) {
    for (const AnimatorTransition& t : transitions_) {
      if (t.from.empty() != any) continue;
      if (!any && t.from != current_) continue;
      if (any && t.to == current_ && !t.can_transition_to_self) continue;
      if (!has_state(t.to)) continue;  // reported once by check_setup
      if (t.has_exit_time && !at_end) continue;
      if (!conditions_hold(t)) continue;
      // Triggers are used up by the transition taken, so those of a refused one stay pending for
      // later frames.
      consume_triggers(t);
      enter(t.to);
      return;
    }
  }
}

}  // namespace engine
