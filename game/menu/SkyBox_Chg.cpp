/*
 * Each operation writes its own short code to the "SkyBox" preference through store(), so the
 * latest pick replaces the one before. Nothing visible changes here; the code only waits in the
 * store for whoever reads that key.
 */
#include "game/menu/SkyBox_Chg.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

void SkyBox_Chg::store(const char* sky) { world().prefs().set_string("SkyBox", sky); }

void SkyBox_Chg::Sky_Class() { store("cla"); }
void SkyBox_Chg::Sky_Day() { store("day"); }
void SkyBox_Chg::Sky_Clude() { store("clu"); }
void SkyBox_Chg::Sky_Rain() { store("rai"); }
void SkyBox_Chg::Sky_Night() { store("nig"); }
void SkyBox_Chg::Sky_FreeMode() { store("fre"); }

void SkyBox_Chg::reflect(engine::TypeBuilder<SkyBox_Chg>& t) {
  t.op("Sky_Class", &SkyBox_Chg::Sky_Class)
      .op("Sky_Day", &SkyBox_Chg::Sky_Day)
      .op("Sky_Clude", &SkyBox_Chg::Sky_Clude)
      .op("Sky_Rain", &SkyBox_Chg::Sky_Rain)
      .op("Sky_Night", &SkyBox_Chg::Sky_Night)
      .op("Sky_FreeMode", &SkyBox_Chg::Sky_FreeMode);
}

}  // namespace game
