/*
 * Sets up the screen for an intro: the references are first taken from the level controller when
 * there is one, and the captions and camera are then switched through them.
 */
#include "game/car_levels/intro_views.h"

#include "engine/log/console.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game::intro {

void take_the_screen(engine::World& w, IntroViews v, const std::string& log_line) {
  GamePlayUI* ui = GamePlayUI::inst.get();
  if (ui) {
    // IntroViews holds references, so these assignments replace the intro's own fields although v
    // is passed by value.
    v.panelnew = ui->Startraceview;
    v.deadlytracktxt = ui->Deadlytxt_startview;
    v.stuntracetracktxt = ui->Stuntstxt_startview;
    v.rccam = ui->rcc_cam;
  }
  const int mode = w.prefs().get_int("modeset");
  // A modeset other than 0 or 1 shows neither caption.
  if (mode == 1) car_run::show(v.deadlytracktxt, true);
  if (mode == 0) car_run::show(v.stuntracetracktxt, true);
  engine::console().log(log_line);
  car_run::show(v.rccam, false);
  if (ui) car_run::show(ui->rcc_btns, false);
}

}  // namespace game::intro
