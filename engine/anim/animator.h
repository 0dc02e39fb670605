#pragma once
// An animation state machine: named states with lengths and events, parameters
// (bool, trigger, float, int) and transitions. It runs in game time (or real time with
// unscaled_time), times speed.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

struct AnimationEvent {
  float time = 0;          // seconds into the state
  std::string operation;   // called on every behaviour of the object that has it
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, Trigger };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool has_exit_time = false;  // also waits for the end of the state (of a pass, when looping)
  // An any-state transition into the state already playing would restart it every
  // frame its conditions hold; it only does so when asked.
  bool can_transition_to_self = false;
};

class Animator : public Behaviour {
 public:
  // ---- set up by content ----
  void add_state(AnimatorState s);
  void add_transition(AnimatorTransition t);
  std::string default_state;
  bool unscaled_time = false;
  float speed = 1;

  // ---- used by the game ----
  void set_bool(const std::string& name, bool v);
  bool get_bool(const std::string& name) const;
  void set_trigger(const std::string& name);
  void reset_trigger(const std::string& name);
  void set_float(const std::string& name, float v);
  float get_float(const std::string& name) const;
  void set_integer(const std::string& name, int v);
  int get_integer(const std::string& name) const;
  // Jumps to a state; the state already playing carries on (call it every frame safely).
  // An unknown name is logged and the current state kept.
  void play(const std::string& state);
  // Jumps to a state at a point of it (0 = start, 1 = end), restarting it if it plays.
  void play(const std::string& state, float normalized_time);
  const std::string& current_state() const { return current_; }
  float state_time() const { return state_time_; }  // seconds into the current state
  bool has_state(const std::string& name) const;
  // The states as content set them up (their events are checked without playing them).
  const std::vector<AnimatorState>& states() const { return states_; }
  bool is_in_state(const std::string& name) const { return current_ == name; }
  bool trigger_pending(const std::string& name) const;

  void on_enable() override;
  void update() override;

 private:
  struct Params {
    std::unordered_map<std::string, bool> bools, triggers;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, int> ints;
  };
  const AnimatorState* state(const std::string& name) const;
  bool conditions_hold(const AnimatorTransition& t) const;
  float number(const std::string& name) const;
  void consume_triggers(const AnimatorTransition& t);
  void enter(const std::string& name);
  // Moves the current state on by dt; true when it reached its end (or ended a pass).
  bool advance(float dt);
  void take_transition(bool pass_ended);
  void fire_events(float from, float to);
  void send_event(const std::string& operation);
  void check_setup();
  bool entered_since(std::uint64_t entries) const { return entries_ != entries || destroyed(); }

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  Params params_;
  std::string current_;
  float state_time_ = 0;
  bool at_pass_start_ = false;  // events at the very start of a pass fire too
  std::uint64_t entries_ = 0;   // counts state entries, so an event that jumps is noticed
  bool checked_ = false;        // transitions checked against the states (errors once)
};

}  // namespace engine
