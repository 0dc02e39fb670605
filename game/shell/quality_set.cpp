/*
 * Sorts two memory figures into a tier once at start and logs it, followed by the device's current
 * quality level.
 */
#include "game/shell/quality_set.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"

namespace game {

// Exactly 2000 or 3000 MB falls between the tiers and logs no tier line.
void quality_set::start() {
  // A nonzero stored value skips the whole report, the last line included.
  if (world().prefs().get_int("ab_qualityset") != 0) return;
  // Either figure alone is enough for the lowest tier: 4000 with a graphicmemory of 900 still logs
  // "qualit+++0".
  if (lowestramsize < 2000 || graphicmemory < 1000)
    engine::console().log("qualit+++0");
  else if (lowestramsize > 2000 && lowestramsize < 3000)
    engine::console().log("qualit+++1");
  else if (lowestramsize > 3000)
    engine::console().log("qualit++++2");
  // The 2 belongs to the fixed text, whatever the tier: level 1 prints "qualit++++21".
  engine::console().log("qualit++++2" + std::to_string(world().device().quality_level()));
}

void quality_set::reflect(engine::TypeBuilder<quality_set>& t) {
  t.field("lowestramsize", &quality_set::lowestramsize).field("graphicmemory", &quality_set::graphicmemory);
}

}  // namespace game
