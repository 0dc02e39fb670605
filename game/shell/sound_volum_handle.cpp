#include "game/shell/sound_volum_handle.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

// Panels without background music leave bgmusic empty, on the way in as on the way out.
void sound_volum_handle::on_enable() {
  if (auto* m = bgmusic.get()) m->volume = 0;
}

void sound_volum_handle::on_disable() {
  if (auto* m = bgmusic.get()) m->volume = world().prefs().get_float("sound");
}

void sound_volum_handle::reflect(engine::TypeBuilder<sound_volum_handle>& t) {
  t.field("bgmusic", &sound_volum_handle::bgmusic);
}

}  // namespace game
