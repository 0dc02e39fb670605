/*
 * Writes the stored name on the plate once, in awake(), cut to kPlateNameChars.
 */
#include "game/menu/numberplat.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/menu/Profile_Chnage.h"

namespace game {

engine::Ref<numberplat> numberplat::instance;

void numberplat::awake() {
  instance = engine::Ref<numberplat>(this);
  txt->set_text(shown_name(world().prefs().get_string("uname"), kPlateNameChars));
}

// Goes through Profile_Chnage::instant, so the editor's awake() must have run before this is
// called.
void numberplat::nameupdate() { Profile_Chnage::instant->set_name(); }

void numberplat::reflect(engine::TypeBuilder<numberplat>& t) {
  t.instance("instance", &numberplat::instance)
      .field("txt", &numberplat::txt)
      .op("nameupdate", &numberplat::nameupdate);
}

}  // namespace game
