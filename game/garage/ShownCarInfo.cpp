/*
 * Rewrites both labels every frame from the car index held by the selection panel, and leaves them
 * untouched while that panel does not exist.
 */
#include "game/garage/ShownCarInfo.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/garage/carsel.h"
#include "game/garage/garage_store.h"

namespace game {

void ShownCarInfo::update() {
  const engine::PrefsStore& prefs = world().prefs();
  carsel* panel = carsel::inst.get();
  if (!panel) return;
  const std::int32_t n = panel->ModleNum;
  // An index outside the name list blanks the label.
  if (engine::Text* t = CarName.get())
    t->set_text(n >= 0 && static_cast<std::size_t>(n) < names.size() ? names[static_cast<std::size_t>(n)] : "");
  if (engine::Text* t = CarState.get()) {
    // Ownership is tested first, so a car that is not owned reads LOCKED even if MNum holds its
    // index.
    const char* state = !garage::car_owned(prefs, n)   ? "LOCKED"
                        : prefs.get_int("MNum") == n ? "SELECTED"
                                                     : "OWNED";
    t->set_text(state);
  }
}

void ShownCarInfo::reflect(engine::TypeBuilder<ShownCarInfo>& t) {
  t.field("CarName", &ShownCarInfo::CarName).field("CarState", &ShownCarInfo::CarState);
}

}  // namespace game
