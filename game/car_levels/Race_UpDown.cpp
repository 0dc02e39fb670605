#include "game/car_levels/Race_UpDown.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

namespace {
constexpr float kStep = 0.01f;     // per tick
constexpr double kTick = 0.1;      // seconds of game time
constexpr float kLoudest = 0.4f;   // gas raises the volume up to here (one step over)
constexpr float kQuietest = 0.2f;  // brake and nitro bring it back down to here
}  // namespace

void Race_UpDown::on_enable() { start_routine(volume_loop()); }

engine::Routine Race_UpDown::volume_loop() {
  for (;;) {
    volume_step();
    co_await engine::wait_seconds(kTick);
  }
}

void Race_UpDown::volume_step() {
  // A silent start (0) stays silent: the swell only grows a sound that is already on.
  if (Race && vol > 0 && vol <= kLoudest) vol += kStep;
  else if (Break && vol > kQuietest) vol -= kStep;
  if (auto* s = get_component<engine::AudioSource>()) s->volume = vol;
}

void Race_UpDown::Speed_inc() {
  int music = world().prefs().get_int("Music");
  auto* s = get_component<engine::AudioSource>();
  if (music == 0) {
    if (s) s->set_enabled(true);
    Race = true;
    Break = false;
    Nos = false;
  } else if (music == 1) {
    if (s) s->set_enabled(false);
  }
}

void Race_UpDown::Speed_dec() {
  Race = false;
  Break = true;
  Nos = false;
}

void Race_UpDown::NoSs() {
  Race = false;
  Break = true;
  Nos = true;
}

void Race_UpDown::reflect(engine::TypeBuilder<Race_UpDown>& t) {
  t.field("Race", &Race_UpDown::Race)
      .field("Break", &Race_UpDown::Break)
      .field("Nos", &Race_UpDown::Nos)
      .field("vol", &Race_UpDown::vol)
      .op("Speed_inc", &Race_UpDown::Speed_inc)
      .op("Speed_dec", &Race_UpDown::Speed_dec)
      .op("NoSs", &Race_UpDown::NoSs);
}

}  // namespace game
