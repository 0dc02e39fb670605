#pragma once
// Sound out. The game's clips are not shipped with this build, so each one is made here
// (app/view/sound_synth.h): a sound of its kind when a source starts, and the looping
// ones (engine, nitro, clock, music) for as long as their source plays, at its volume,
// which follows the game's sound and music settings. The engine's pitch follows the
// driven car's speed, and a sudden loss of speed (a crash) thumps. Without an audio
// device (or with SDL_AUDIODRIVER=dummy) the game is silent.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/view/sound_synth.h"
#include "engine/core/world.h"

namespace app::window {

class AudioOut {
 public:
  AudioOut();
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  bool available() const { return device_ != 0; }
  // Called once a frame: starts the sounds of sources that started, sets the loops'
  // volumes and the engine's pitch.
  void update(engine::World& world);
  // Silent while the window is in the background.
  void set_paused(bool paused);

 private:
  struct Seen {
    std::weak_ptr<engine::Component> source;
    int play_count = 0;
    int loop = -1;  // index into loops_ for a looping clip
  };
  struct OneShot {
    std::vector<float> samples;
    std::size_t at = 0;
    float volume = 1;
  };
  struct Loop {
    view::LoopVoice voice;
    float volume = 0;  // wanted, set by update
    float heard = 0;   // eased towards it, so a loop fades rather than clicks
    bool engine = false;
  };
  static void callback(void* self, std::uint8_t* stream, int bytes);
  void mix(float* out, int n);
  void play(view::SoundKind kind, std::uint32_t seed, float volume);
  void crash_check(engine::World& world);

  std::uint32_t device_ = 0;
  bool started_ = false;
  int rate_ = 44100;
  std::vector<Seen> seen_;
  // Shared with the audio thread, under the device's lock.
  std::vector<OneShot> shots_;
  std::vector<Loop> loops_;
  float engine_hz_ = 50;
  float last_speed_ = 0;
};

}  // namespace app::window
