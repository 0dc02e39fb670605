/*
 * When the player's car enters, moves the object tagged spwan to the car's position and rotation,
 * shows the saved message, the sound and the next checkpoint, and starts a routine that clears the
 * message again.
 */
#include "game/car_levels/cpgetter.h"

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/physics/collider.h"
#include "game/car_levels/car_run_util.h"

namespace game {

void cpgetter::on_enable() { inst = engine::Ref<cpgetter>(this); }

void cpgetter::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& car = other.game_object();
  if (!car.compare_tag("Player")) return;
  engine::console().log("hahah");
  if (engine::GameObject* spawn = world().find_with_tag("spwan"))
    spawn->transform().set_position_and_rotation(car.transform().position(), car.transform().rotation());
  dummy = thiscp;
  car_run::show(pointsavedtext, true);
  car_run::show(cpsound, true);
  car_run::show(NExtcp, true);
  start_routine(hide_later());
}

engine::Routine cpgetter::hide_later() {
  // The wait is in real seconds, so a slowed time scale does not stretch it. thiscp is hidden only
  // after the wait, and NExtcp stays lit.
  co_await engine::wait_real_seconds(0.2);
  car_run::show(cpsound, false);
  car_run::show(pointsavedtext, false);
  car_run::show(thiscp, false);
}

void cpgetter::reflect(engine::TypeBuilder<cpgetter>& t) {
  t.instance("inst", &cpgetter::inst)
      .field("NExtcp", &cpgetter::NExtcp)
      .field("thiscp", &cpgetter::thiscp)
      .field("pointsavedtext", &cpgetter::pointsavedtext)
      .field("cpsound", &cpgetter::cpsound)
      .field("dummy", &cpgetter::dummy);
}

}  // namespace game
