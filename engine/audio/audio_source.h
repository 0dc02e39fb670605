#pragma once
// A sound on an object. The clip is named; its length (seconds, 0 for unknown) ends a
// non-looping play in real time. What the player hears is volume x master volume,
// played by the window front-end.
#include <string>

#include "engine/core/behaviour.h"

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds; 0 plays until stopped
};

class AudioSource : public Behaviour {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool play_on_awake = false;

  void play();
  void stop();
  void pause();
  void unpause();
  void play_one_shot(const AudioClip& c);
  bool is_playing() const { return playing_; }
  bool paused() const { return paused_; }
  int play_count() const { return play_count_; }  // how often play() started it
  const std::string& last_one_shot() const { return last_one_shot_; }

  void awake() override;
  void update() override;
  void on_disable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  double started_at_ = 0;  // real time
  int play_count_ = 0;
  std::string last_one_shot_;
};

}  // namespace engine
