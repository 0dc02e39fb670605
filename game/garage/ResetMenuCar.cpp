/*
 * Rewinds the car before playing its path again, both on enable and when a collider enters,
 * whichever collider that is; an empty Car is skipped.
 */
#include "game/garage/ResetMenuCar.h"

#include "engine/log/console.h"

namespace game {

void ResetMenuCar::restart() {
  if (platform::SplineMover* m = Car.get()) {
    m->ResetToStart();
    m->Play();
  }
}

void ResetMenuCar::on_enable() { restart(); }

void ResetMenuCar::on_trigger_enter(engine::Collider&) {
  engine::console().log("Restart");
  restart();
}

void ResetMenuCar::reflect(engine::TypeBuilder<ResetMenuCar>& t) { t.field("Car", &ResetMenuCar::Car); }

}  // namespace game
