/*
 * Keeps the playback state of a sound without producing any itself. play() notes a start time on
 * the unscaled clock, and update() stops a non-looping clip once its length has passed since then.
 * Both kinds of pause move the start time forward by the time spent paused, so elapsed time stays
 * right.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"

namespace engine {

bool AudioSource::can_play() const {
  if (is_active_and_enabled()) return true;
  console().warning("Can not play a disabled audio source ('" + game_object().path() + "')");
  return false;
}

void AudioSource::play() {
  if (!can_play()) return;
  playing_ = true;
  paused_ = false;
  started_at_ = world().time().unscaled_time();
  ++play_count_;
}

void AudioSource::stop() {
  playing_ = false;
  // Clearing this too makes a later unpause() do nothing.
  paused_ = false;
}

void AudioSource::pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  paused_at_ = world().time().unscaled_time();
}

void AudioSource::unpause() {
  // A 3 second clip started at 10 and paused from 11 to 15 gets start time 14 and ends at 17.
  if (!paused_) return;
  // The pause does not count towards the clip's length.
  started_at_ += world().time().unscaled_time() - paused_at_;
  paused_ = false;
  playing_ = true;
}

// Only the name is recorded; the main clip's state is untouched.
void AudioSource::play_one_shot(const AudioClip& c) {
  if (can_play()) last_one_shot_ = c.name;
}

float AudioSource::audible_volume() const { return std::clamp(volume, 0.f, 1.f) * world().master_volume(); }

void AudioSource::awake() {
  if (play_on_awake) play();
}

void AudioSource::update() {
  // Sound runs on the audio device, not in game time: a paused game (scale 0) still
  // hears a jingle end.
  if (!playing_ || loop || clip.length <= 0) return;
  if (world().time().unscaled_time() - started_at_ >= clip.length) stop();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_application_pause(bool paused) {
  double now = world().time().unscaled_time();
  if (paused)
    app_paused_at_ = now;
  else if (playing_)
    started_at_ += now - app_paused_at_;
}

}  // namespace engine
