/*
 * Computes every sound as float samples instead of loading recordings. A clip name maps to a kind;
 * short kinds are rendered whole into a vector, while looping ones come from a LoopVoice a sample
 * at a time. The voice keeps its phase, filter, noise and sample count between calls, so
 * consecutive blocks join without a jump.
 */
#include "app/view/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app::view {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

struct Name {
  const char* clip;
  SoundKind kind;
};
// The size must match the rows: a spare slot would hold a null clip, which sound_kind would
// compare with a string.
constexpr std::array<Name, 23> kNames = {{
    {"coin", SoundKind::Coin},           {"star", SoundKind::Star},
    {"checkpoint", SoundKind::Checkpoint}, {"checkpoint_saved", SoundKind::Checkpoint},
    {"magnet", SoundKind::Magnet},       {"count_voice", SoundKind::Count},
    {"number_drop", SoundKind::Count},   {"button_click", SoundKind::Click},
    {"hammer_hit", SoundKind::Crash},    {"barrel_hit", SoundKind::Crash},
    {"crash", SoundKind::Crash},         {"card_pack_open", SoundKind::Swoosh},
    {"card_slide", SoundKind::Swoosh},   {"card_select", SoundKind::Click},
    {"count_up", SoundKind::Tick},       {"engine_race", SoundKind::Engine},
    {"nitro", SoundKind::Nitro},         {"clock_tick", SoundKind::Clock},
    {"menu_music", SoundKind::Music},    {"music_stunts", SoundKind::Music},
    {"music_deadly", SoundKind::Music},  {"reward", SoundKind::Star},
    {"exit_chime", SoundKind::Checkpoint},
}};

// A linear rise over the attack times a linear fall over the whole length. With n = 1000 and
// attack = 100, sample 50 gets 0.5 * 0.95 = 0.475. An attack of 0 starts at full level.
float envelope(int i, int n, int attack) {
  const float a = attack > 0 ? std::min(1.f, static_cast<float>(i) / static_cast<float>(attack)) : 1.f;
  return a * (1 - static_cast<float>(i) / static_cast<float>(n));
}

// Xorshift: a state of zero would stay zero for good, giving a constant instead of noise.
std::uint32_t step_noise(std::uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Maps the low 16 bits to -1 up to just under 1.
float noise(std::uint32_t& s) { return static_cast<float>(step_noise(s) & 0xFFFF) / 32768.f - 1; }

// Notes one after the other, each with a bell-like fall.
std::vector<float> notes(std::initializer_list<float> hz, float each, int rate, float level) {
  const int per = static_cast<int>(each * static_cast<float>(rate));
  std::vector<float> out(static_cast<std::size_t>(per) * hz.size());
  int k = 0;
  for (float f : hz) {
    for (int i = 0; i < per; ++i) {
      // Time restarts with each note, so both sines begin at zero.
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      out[static_cast<std::size_t>(k * per + i)] = level * envelope(i, per, rate / 400) *
                                                   (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t));
    }
    ++k;
  }
  return out;
}

}  // namespace

SoundKind sound_kind(const std::string& clip) {
  for (const Name& n : kNames)
    if (clip == n.clip) return n.kind;
  return SoundKind::Tone;
}

bool is_loop(SoundKind k) {
  return k == SoundKind::Engine || k == SoundKind::Nitro || k == SoundKind::Clock || k == SoundKind::Music;
}

std::vector<float> render_one_shot(SoundKind k, int rate, std::uint32_t seed) {
  std::uint32_t s = 0x9E3779B9u ^ seed;
  switch (k) {
    case SoundKind::Coin: return notes({988, 1319}, 0.07f, rate, 0.25f);
    case SoundKind::Star: return notes({784, 988, 1175, 1568}, 0.08f, rate, 0.25f);
    case SoundKind::Checkpoint: return notes({659, 880}, 0.14f, rate, 0.25f);
    case SoundKind::Count: return notes({660}, 0.18f, rate, 0.3f);
    case SoundKind::Tick: return notes({1760}, 0.03f, rate, 0.15f);
    case SoundKind::Magnet: {
      const int n = rate * 3 / 10;
      std::vector<float> out(static_cast<std::size_t>(n));
      double ph = 0;
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The pitch glides from 300 to 800 Hz with a 60 Hz wobble, so phase is summed step by
        // step; multiplying the current pitch by the time would bend the glide.
        ph += kTau * (300 + 500 * t + 60 * std::sin(kTau * 12 * t)) / static_cast<float>(rate);
        out[static_cast<std::size_t>(i)] = 0.22f * envelope(i, n, rate / 200) * static_cast<float>(std::sin(ph));
      }
      return out;
    }
    case SoundKind::Click: {
      const int n = rate / 50;
      std::vector<float> out(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] =
            0.3f * envelope(i, n, 0) * (0.6f * noise(s) + 0.4f * std::sin(kTau * 2200 * static_cast<float>(i) / static_cast<float>(rate)));
      return out;
    }
    case SoundKind::Crash: {
      // A thump and a burst of noise that dies away.
      const int n = rate * 45 / 100;
      std::vector<float> out(static_cast<std::size_t>(n));
      float low = 0;
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // A one-pole low-pass: each step moves 15% of the way to the new noise value, leaving the
        // rumble. The factor 3 below makes up for level lost here.
        low += 0.15f * (noise(s) - low);
        const float fall = std::exp(-6 * t);
        out[static_cast<std::size_t>(i)] = 0.5f * fall * (0.7f * low * 3 + 0.3f * std::sin(kTau * 70 * t));
      }
      return out;
    }
    case SoundKind::Swoosh: {
      const int n = rate * 35 / 100;
      std::vector<float> out(static_cast<std::size_t>(n));
      float low = 0;
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The filter opens from 0.02 to 0.32, so the noise brightens as it passes; the half sine
        // below fades it in and out.
        low += (0.02f + 0.3f * t) * (noise(s) - low);
        out[static_cast<std::size_t>(i)] = 0.35f * std::sin(std::numbers::pi_v<float> * t) * low;
      }
      return out;
    }
    // Unknown clips land here, as would looping kinds. The seed picks a steady pitch from 330 to
    // 929 Hz: seed 1000 gives 330 + 400 = 730.
    default: {
      const float f = 330.f + static_cast<float>(seed % 600);
      return notes({f}, 0.12f, rate, 0.2f);
    }
  }
}

// 48 Hz at rest, 123 at 100 km/h, and 348 from 400 km/h up.
float engine_frequency(float speed_kmh) { return 48 + std::clamp(speed_kmh, 0.f, 400.f) * 0.75f; }

// Moves the voice on by one sample; only the engine uses the frequency passed in.
float LoopVoice::next(float frequency) {
  const float dt = 1.f / static_cast<float>(rate_);
  ++sample_;
  switch (kind_) {
    case SoundKind::Engine: {
      // A rough saw and its octave below: an engine rather than a whistle.
      phase_ += frequency * dt;
      // The octave needs its own phase: half of the wrapped first one would still repeat at the
      // full pitch.
      phase2_ += frequency * 0.5 * dt;
      // Keeping phases within 0 to 1 stops them losing precision over a long loop.
      phase_ -= std::floor(phase_);
      phase2_ -= std::floor(phase2_);
      return 0.18f * (static_cast<float>(phase_) * 2 - 1) + 0.12f * (static_cast<float>(phase2_) * 2 - 1);
    }
    case SoundKind::Nitro: {
      low_ += 0.25f * (noise(noise_) - low_);
      return 0.4f * low_;
    }
    case SoundKind::Clock: {
      // A tick every half second.
      const std::uint64_t period = static_cast<std::uint64_t>(rate_ / 2);
      // At a rate of 48000 the period is 24000 samples and the tick fills the first 480; the rest
      // is silent.
      const std::uint64_t at = sample_ % period, len = static_cast<std::uint64_t>(rate_ / 100);
      if (at >= len) return 0;
      return 0.25f * (1 - static_cast<float>(at) / static_cast<float>(len)) *
             std::sin(kTau * 1800 * static_cast<float>(at) * dt);
    }
    case SoundKind::Music: {
      // A slow arpeggio of four chords, a bar each; the track's name shifts the key.
      static constexpr float kChords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}};
      const std::uint64_t note_len = static_cast<std::uint64_t>(rate_) / 4;
      const std::uint64_t note = sample_ / note_len, in = sample_ % note_len;
      // Notes last a quarter second and the chord changes every eight. Note 9 takes chord 1, tone
      // 0, which is -3; a seed of 4 adds 2, giving -1 semitone, about 208 Hz.
      const float semis = kChords[(note / 8) % 4][note % 3] + static_cast<float>(seed_ % 5) - 2;
      const float f = 220.f * std::pow(2.f, semis / 12.f);
      phase_ += f * dt;
      phase_ -= std::floor(phase_);
      const float env = 1 - static_cast<float>(in) / static_cast<float>(note_len);
      return 0.12f * env * std::sin(kTau * static_cast<float>(phase_));
    }
    default:
      return 0;
  }
}

// Adds to what the buffer holds, so several voices can share it; the caller clears it beforehand.
// At zero volume the voice stands still and later resumes from the same point.
void LoopVoice::mix(float* out, int n, float volume, float frequency) {
  if (!(volume > 0)) return;
  for (int i = 0; i < n; ++i) out[i] += volume * next(frequency);
}

}  // namespace app::view
