/*
 * Hides maincam before showing selection_cam on each enable; an unset camera is skipped, and
 * nothing here switches back.
 */
#include "game/garage/car_camon.h"

namespace game {

void car_camon::on_enable() {
  if (engine::GameObject* m = maincam.get()) m->set_active(false);
  if (engine::GameObject* s = selection_cam.get()) s->set_active(true);
}

void car_camon::reflect(engine::TypeBuilder<car_camon>& t) {
  t.field("maincam", &car_camon::maincam).field("selection_cam", &car_camon::selection_cam);
}

}  // namespace game
