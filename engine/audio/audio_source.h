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

  // Restarts the clip from its start. A disabled source does not play (warning).
  void play();
  void stop();
  // While paused is_playing() is false; unpause carries on where it stopped.
  void pause();
  void unpause();
  void play_one_shot(const AudioClip& c);
  bool is_playing() const { return playing_; }
  bool paused() const { return paused_; }
  int play_count() const { return play_count_; }  // how often play() started it
  const std::string& last_one_shot() const { return last_one_shot_; }
  // What the player hears: volume (0..1) x the world's master volume.
  float audible_volume() const;

  void awake() override;
  void update() override;
  void on_disable() override;
  // The phone silences the app in the background (a full-screen advert): the clip
  // carries on afterwards where it was.
  void on_application_pause(bool paused) override;

 private:
  bool can_play() const;
  bool playing_ = false;
  bool paused_ = false;
  double started_at_ = 0;  // real time
  double paused_at_ = 0;   // real time
  double app_paused_at_ = 0;
  int play_count_ = 0;
  std::string last_one_shot_;
};

}  // namespace engine
