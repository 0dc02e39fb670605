/*
 * Moves a playhead through a clip on game time and calls named operations on other objects as it
 * passes their signals. Each update hands the stretch just covered to fire_signals, which passes
 * the matching signals to send, and that finds the operation through the type registry.
 */
#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/console.h"

namespace platform {

// The stretch tested excludes its start, so firing from -1 is what lets a signal at time 0
// through.
void TimelinePlayer::play() {
  time_ = 0;
  playing_ = true;
  // Signals at the very start fire as the clip begins.
  fire_signals(-1, 0);
}

void TimelinePlayer::stop() {
  playing_ = false;
  time_ = 0;
}

void TimelinePlayer::pause() { playing_ = false; }

// Moving the playhead this way fires none of the signals it jumps over; the next update starts
// from the new time.
void TimelinePlayer::set_time(float t) { time_ = std::clamp(t, 0.f, duration); }

void TimelinePlayer::on_enable() {
  if (play_on_awake) play();
}

// A hidden director holds its clip: nothing plays behind a hidden cut-scene.
void TimelinePlayer::on_disable() { playing_ = false; }

// The playhead is stored before signals fire, so an operation that stops or moves the player has
// the last word. A signal that stops or destroys the player also keeps this run from being counted
// as finished.
void TimelinePlayer::update() {
  if (!playing_) return;
  const float from = time_;
  const float to = std::min(duration, time_ + world().time().delta_time() * speed_);
  time_ = to;
  fire_signals(from, to);
  if (destroyed() || !playing_) return;
  if (to >= duration) {
    playing_ = false;
    ++finished_;
  }
}

// Takes signals later than from and up to and including to, so neighbouring frames never fire one
// twice. The signal is copied and the size read again each round because an operation may change
// the list.
void TimelinePlayer::fire_signals(float from, float to) {
  for (std::size_t i = 0; i < signals.size(); ++i) {
    const TimelineSignal s = signals[i];
    if (s.time > from && s.time <= to) send(s);
    if (destroyed()) return;
  }
}

void TimelinePlayer::send(const TimelineSignal& signal) {
  const std::string& operation = signal.operation;
  engine::GameObject* to = signal.receiver ? signal.receiver.get() : &game_object();
  if (!to) return;  // the receiver went with its scene
  // Works on a copy of the list, since an operation may add or remove components; those destroyed
  // meanwhile are skipped.
  const auto components = to->components();
  bool received = false;
  for (const auto& c : components) {
    auto* b = dynamic_cast<engine::Behaviour*>(c.get());
    if (!b || b->destroyed()) continue;
    const engine::TypeInfo* t = engine::Registry::global().find(typeid(*b));
    if (!t || !t->operation(operation)) continue;
    received = true;
    world().guarded(operation.c_str(), *b, [&] { engine::Registry::global().call(*b, operation); });
  }
  if (!received)
    engine::console().error("timeline signal '" + operation + "' has no receiver on '" + to->path() + "'");
}

// Setting playing to true goes through play() and so rewinds to 0, while false keeps the time.
void TimelinePlayer::reflect(engine::TypeBuilder<TimelinePlayer>& t) {
  t.field("clip", &TimelinePlayer::clip)
      .field("duration", &TimelinePlayer::duration)
      .field("play_on_awake", &TimelinePlayer::play_on_awake)
      .property(
          "time", [](const TimelinePlayer& p) { return p.time(); }, [](TimelinePlayer& p, float v) { p.set_time(v); })
      .property(
          "speed", [](const TimelinePlayer& p) { return p.speed(); },
          [](TimelinePlayer& p, float v) { p.set_speed(v); })
      .property(
          "playing", [](const TimelinePlayer& p) { return p.playing(); },
          [](TimelinePlayer& p, bool v) { v ? p.play() : p.pause(); })
      .op("play", &TimelinePlayer::play)
      .op("stop", &TimelinePlayer::stop)
      .op("pause", &TimelinePlayer::pause);
}

}  // namespace platform
