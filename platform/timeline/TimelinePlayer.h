#pragma once
// The timeline player the game's cut-scenes and start sequences are played with: one
// named clip of a length, played at a playback speed on game time. Signals are points of
// the clip that call an operation on the behaviours of their receiver (the player's own
// object unless another is named; it need not be shown) as the playhead passes them; a
// signal at the clip's end fires when the clip ends.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace platform {

struct TimelineSignal {
  float time = 0;         // seconds into the clip
  std::string operation;  // called on every behaviour of the receiver that has it
  engine::Ref<engine::GameObject> receiver;  // empty: the player's own object
};

class TimelinePlayer : public engine::Behaviour {
 public:
  // ---- set up by content ----
  std::string clip;             // the clip's name
  float duration = 1;           // seconds of clip time
  bool play_on_awake = true;    // starts playing each time the object is shown
  std::vector<TimelineSignal> signals;

  // ---- used by the game ----
  void play();   // from the start
  void stop();   // back to the start, not playing
  void pause();  // keeps the playhead where it is
  bool playing() const { return playing_; }
  float time() const { return time_; }  // seconds of clip time
  void set_time(float t);
  // Playback speed: clip seconds per game second (0 holds the playhead).
  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s < 0 ? 0 : s; }
  // How many times the clip has played to its end.
  int finished_count() const { return finished_; }

  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void reflect(engine::TypeBuilder<TimelinePlayer>& t);

 private:
  void fire_signals(float from, float to);
  void send(const TimelineSignal& signal);

  bool playing_ = false;
  float time_ = 0;
  float speed_ = 1;
  int finished_ = 0;
};

}  // namespace platform
