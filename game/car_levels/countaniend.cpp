/*
 * Keeps the driving camera hidden until off is called, then brings the driving view back and
 * releases the car. When a GamePlayUI exists, start must run before off, because it replaces this
 * component's own references with the controller's.
 */
#include "game/car_levels/countaniend.h"

#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

void countaniend::start() {
  GamePlayUI* ui = GamePlayUI::inst.get();
  if (ui) {
    rcccam = ui->rcc_cam;
    rcccanvas = ui->rcc_canvas;
    rccbtns = ui->rcc_btns;
  }
  show(rcccam, false);
  if (ui && ui->skipbool) off();
}

void countaniend::off() {
  show(rcccam, true);
  show(rccbtns, true);
  show(rcccanvas, true);
  GamePlayUI* ui = GamePlayUI::inst.get();
  if (ui) ui->carlightsoff();
  // The method runs on after this object goes inactive, so the car is still unlocked as the last
  // step.
  game_object().set_active(false);
  if (ui) ui->carunlock();
}

void countaniend::reflect(engine::TypeBuilder<countaniend>& t) {
  t.field("rcccam", &countaniend::rcccam)
      .field("rcccanvas", &countaniend::rcccanvas)
      .field("rccbtns", &countaniend::rccbtns)
      .op("off", &countaniend::off);
}

}  // namespace game
