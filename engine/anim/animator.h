#pragma once
// An animation state machine: named states with lengths and events, parameters
// (bool, trigger, float, int) and transitions. It runs in game time (or real time with
// unscaled_time), times speed.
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
  bool has_exit_time = false;  // also waits for the end of the state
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
  void play(const std::string& state);
  const std::string& current_state() const { return current_; }
  float state_time() const { return state_time_; }  // seconds into the current state
  bool has_state(const std::string& name) const;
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
  void enter(const std::string& name);
  void fire_events(float from, float to);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  Params params_;
  std::string current_;
  float state_time_ = 0;
};

}  // namespace engine
