#include "app/window/audio_out.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/log/console.h"

namespace app::window {
namespace {

std::uint32_t name_hash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

AudioOut::AudioOut() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::console().log(std::string("No sound: ") + SDL_GetError());
    return;
  }
  started_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    engine::console().log(std::string("No sound: ") + SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::update(const engine::World& world) {
  std::erase_if(seen_, [](const Seen& s) { return s.source.expired(); });
  for (engine::AudioSource* src : world.find_objects_of_type<engine::AudioSource>()) {
    auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.source.lock().get() == src; });
    if (it == seen_.end()) {
      seen_.push_back({src->weak_from_this(), 0});
      it = seen_.end() - 1;
    }
    const int count = src->play_count();
    if (count > it->play_count && src->is_playing()) tone(name_hash(src->clip.name), src->audible_volume());
    it->play_count = count;
  }
}

void AudioOut::tone(std::uint32_t pitch_seed, float volume) {
  if (!device_ || !(volume > 0)) return;
  // Never pile up sound behind a burst of starts: drop tones while a good part of a
  // second is still waiting to be played.
  if (SDL_GetQueuedAudioSize(device_) > static_cast<Uint32>(rate_ / 2) * sizeof(float)) return;
  const float frequency = 330.f + static_cast<float>(pitch_seed % 600);
  const int n = rate_ * 12 / 100;  // 0.12 s
  const int ramp = rate_ / 200;    // 5 ms in and out, so the tone does not click
  std::vector<float> samples(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float envelope = std::min({1.f, static_cast<float>(i) / ramp, static_cast<float>(n - i) / ramp});
    const float t = static_cast<float>(i) / static_cast<float>(rate_);
    samples[static_cast<std::size_t>(i)] =
        0.2f * volume * envelope * std::sin(2 * std::numbers::pi_v<float> * frequency * t);
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

}  // namespace app::window
