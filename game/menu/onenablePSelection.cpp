/*
 * Activates Penel on each on_enable(), and does nothing when the reference is empty.
 */
#include "game/menu/onenablePSelection.h"

namespace game {

void onenablePSelection::on_enable() {
  if (auto* p = Penel.get()) p->set_active(true);
}

void onenablePSelection::reflect(engine::TypeBuilder<onenablePSelection>& t) {
  t.field("Penel", &onenablePSelection::Penel);
}

}  // namespace game
