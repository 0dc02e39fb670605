#pragma once
// Sound out. The game's clips are not shipped with this build, so each time a source
// starts playing the player hears a short tone of its own pitch at its volume. Without
// an audio device the game stays silent.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace app::window {

class AudioOut {
 public:
  AudioOut();
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  bool available() const { return device_ != 0; }
  // Called once a frame: sounds the sources that started since the last call.
  void update(const engine::World& world);

 private:
  struct Seen {
    std::weak_ptr<engine::Component> source;
    int play_count = 0;
  };
  void tone(std::uint32_t pitch_seed, float volume);

  std::uint32_t device_ = 0;
  bool started_ = false;
  int rate_ = 44100;
  std::vector<Seen> seen_;
};

}  // namespace app::window
