#include "game/shell/controlsscript.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

// The master volume is taken from each slider before its stored value is put in, so
// it ends at the music slider's earlier value. The stored values are only shown here:
// going through the change bindings would store the music value divided by 17 again
// and shrink it every time the panel opens. The music slider counts in steps and the
// store keeps the share, so the share is shown times 17: the knob stands where the
// player left it.
void controlsscript::start() {
  engine::PrefsStore& prefs = world().prefs();
  world().set_master_volume(volume->value());
  volume->set_value_without_notify(prefs.get_float("sound"));
  world().set_master_volume(music->value());
  music->set_value_without_notify(prefs.get_float("music") * kMusicSteps);
}

void controlsscript::volume_set() {
  float v = volume->value();
  world().set_master_volume(v);
  world().prefs().set_float("sound", v);
}

void controlsscript::music_set() { world().prefs().set_float("music", music->value() / kMusicSteps); }

void controlsscript::controlsse(std::int32_t index) { world().prefs().set_int("controlsset", index); }

void controlsscript::reflect(engine::TypeBuilder<controlsscript>& t) {
  t.field("volume", &controlsscript::volume)
      .field("music", &controlsscript::music)
      .op("volume_set", &controlsscript::volume_set)
      .op("music_set", &controlsscript::music_set)
      .op("controlsse", &controlsscript::controlsse);
}

}  // namespace game
