#pragma once
// The game's sounds, made here: the build ships no recordings, so each clip name is
// given a synthesised sound of its kind. Pick-ups chime, a crash thumps, a click ticks,
// the count-down beeps; the looping clips become the engine (its pitch follows the
// car's speed), the nitro's roar, the clock's tick and the music.
#include <cstdint>
#include <string>
#include <vector>

namespace app::view {

enum class SoundKind {
  Tone,       // a clip of no known kind: a short tone of its own pitch
  Coin, Star, Checkpoint, Magnet, Count, Click, Crash, Swoosh, Tick,
  Engine, Nitro, Clock, Music,  // the looping ones
};

SoundKind sound_kind(const std::string& clip);
bool is_loop(SoundKind k);

// A one-shot sound at `rate` samples a second, -1..1; `seed` varies a Tone's pitch.
std::vector<float> render_one_shot(SoundKind k, int rate, std::uint32_t seed = 0);

// The engine's note for a speed: an idle hum that rises with the car.
float engine_frequency(float speed_kmh);

// A looping sound, sample by sample (on the audio thread).
class LoopVoice {
 public:
  LoopVoice(SoundKind kind, int rate, std::uint32_t seed = 0) : kind_(kind), rate_(rate), seed_(seed) {}
  // Adds `n` samples at `volume` into `out`; `frequency` is the engine's note.
  void mix(float* out, int n, float volume, float frequency);

 private:
  float next(float frequency);
  SoundKind kind_;
  int rate_;
  std::uint32_t seed_;
  double phase_ = 0, phase2_ = 0;
  std::uint64_t sample_ = 0;
  std::uint32_t noise_ = 22222;
  float low_ = 0;
};

}  // namespace app::view
