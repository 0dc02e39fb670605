/*
 * Mixes the game's synthesised clips into one mono float stream for SDL. Once a frame, update
 * compares the world's audio sources with what it saw before, queues one-shots and sets the volume
 * wanted of each loop. SDL's audio thread pulls the result through callback and mix. The two sides
 * share shots_, loops_ and engine_hz_, so update holds the device lock while it changes them.
 */
#include "app/window/audio_out.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "app/bot/driver_bot.h"
#include "engine/audio/audio_source.h"
#include "engine/log/console.h"
#include "platform/vehicle/VehicleController.h"

namespace app::window {
namespace {

// 32-bit FNV-1a, wrapping on overflow: the same clip name gives the same seed each time.
std::uint32_t name_hash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A speed lost this fast (km/h in one frame) is a crash, not braking.
constexpr float kCrashDrop = 30;
// Never more than this many sounds at once: a burst of pick-ups stays a chime.
constexpr std::size_t kMostShots = 12;

}  // namespace

AudioOut::AudioOut() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::console().log(std::string("No sound: ") + SDL_GetError());
    return;
  }
  // Set before the device is opened, so the destructor shuts the subsystem down even when opening
  // fails.
  started_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioOut::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    engine::console().log(std::string("No sound: ") + SDL_GetError());
    return;
  }
  rate_ = have.freq;
  // SDL opens a device paused; the callback starts running only from here, once rate_ is settled.
  SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
  // Closing stops the callback before the lists it reads are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::set_paused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOut::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  const int n = bytes / static_cast<int>(sizeof(float));
  // The voices add into the buffer, so it has to start at silence.
  std::fill(out, out + n, 0.f);
  static_cast<AudioOut*>(self)->mix(out, n);
}

void AudioOut::mix(float* out, int n) {
  for (OneShot& s : shots_) {
    // A shot of 3000 samples fills buffers of 1024, 1024 and 952, then is erased.
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n), s.samples.size() - s.at);
    for (std::size_t i = 0; i < take; ++i) out[i] += s.volume * s.samples[s.at + i];
    s.at += take;
  }
  std::erase_if(shots_, [](const OneShot& s) { return s.at >= s.samples.size(); });
  for (Loop& l : loops_) {
    // Eased per buffer (about 23 ms): quick enough to follow the pedal, no clicks.
    l.heard += (l.volume - l.heard) * 0.3f;
    // Easing alone only creeps towards 0, so the tail is cut off here.
    if (l.volume == 0 && l.heard < 1e-4f) l.heard = 0;
    l.voice.mix(out, n, l.heard, engine_hz_);
  }
  for (int i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void AudioOut::play(view::SoundKind kind, std::uint32_t seed, float volume) {
  if (shots_.size() >= kMostShots) return;
  shots_.push_back({view::render_one_shot(kind, rate_, seed), 0, volume});
}

void AudioOut::update(engine::World& world) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  std::erase_if(seen_, [](const Seen& s) { return s.source.expired(); });
  // Each loop must earn its volume again below; one whose source has stopped or gone fades out.
  for (Loop& l : loops_) l.volume = 0;
  for (engine::AudioSource* src : world.find_objects_of_type<engine::AudioSource>()) {
    auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.source.lock().get() == src; });
    const view::SoundKind kind = view::sound_kind(src->clip.name);
    if (it == seen_.end()) {
      Seen s{src->weak_from_this(), 0, -1};
      if (view::is_loop(kind)) {
        s.loop = static_cast<int>(loops_.size());
        loops_.push_back({view::LoopVoice(kind, rate_, name_hash(src->clip.name)), 0, 0, kind == view::SoundKind::Engine});
      }
      seen_.push_back(s);
      it = seen_.end() - 1;
    }
    const int count = src->play_count();
    if (it->loop >= 0) {
      if (src->is_playing()) loops_[static_cast<std::size_t>(it->loop)].volume = src->audible_volume();
    } else if (count > it->play_count && src->is_playing()) {
      // Two starts between frames, say a count going from 3 to 5, make one sound.
      play(kind, name_hash(src->clip.name), src->audible_volume());
    }
    it->play_count = count;
  }
  crash_check(world);
  SDL_UnlockAudioDevice(device_);
}

// Runs under update's lock. A drop from 80 to 45 thumps, one from 80 to 55 does not; losing the
// car itself is no crash.
void AudioOut::crash_check(engine::World& world) {
  const platform::VehicleController* car = bot::active_car(world);
  const float speed = car ? car->speed : 0;
  engine_hz_ = view::engine_frequency(speed);
  if (car && last_speed_ - speed > kCrashDrop) play(view::SoundKind::Crash, 0, 0.8f * world.master_volume());
  last_speed_ = speed;
}

}  // namespace app::window
