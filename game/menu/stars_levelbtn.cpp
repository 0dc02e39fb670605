/*
 * Lights a level button's stars from the count stored under a key built from mode and level. The
 * lookup runs on every enable, so a count that changed while the button was hidden shows up the
 * next time it appears. An unknown mode or an out-of-range count changes nothing.
 */
#include "game/menu/stars_levelbtn.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

std::string stars_levelbtn::star_key(std::int32_t mode, std::int32_t level) {
  if (mode < 0 || mode > 3) return {};
  return std::to_string(mode) + "star" + std::to_string(level);
}

void stars_levelbtn::on_enable() {
  std::string key = star_key(mode, level);
  if (key.empty()) return;
  std::int32_t s = world().prefs().get_int(key);
  // Anything but 0 to 3 is not a star count: leave the stars as the scene has them.
  if (s < 0 || s > 3) return;
  auto show = [](const engine::Ref<engine::GameObject>& star, bool on) {
    if (auto* o = star.get()) o->set_active(on);
  };
  // Each star is switched on or off explicitly: a count of 2 lights the first two and also puts
  // out a third that was lit before.
  show(star1, s >= 1);
  show(star2, s >= 2);
  show(star3, s >= 3);
}

void stars_levelbtn::reflect(engine::TypeBuilder<stars_levelbtn>& t) {
  t.field("star1", &stars_levelbtn::star1)
      .field("star2", &stars_levelbtn::star2)
      .field("star3", &stars_levelbtn::star3)
      .field("level", &stars_levelbtn::level)
      .field("mode", &stars_levelbtn::mode);
}

}  // namespace game
