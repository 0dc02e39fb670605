/*
 * Activates Car on each enable, doing nothing when the reference is empty.
 */
#include "game/menu/Cars_On.h"

namespace game {

void Cars_On::on_enable() {
  if (auto* c = Car.get()) c->set_active(true);
}

void Cars_On::reflect(engine::TypeBuilder<Cars_On>& t) { t.field("Car", &Cars_On::Car); }

}  // namespace game
