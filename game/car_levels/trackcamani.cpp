/*
 * Runs a timed intro with two delayed calls set up at start: one takes over the screen after half
 * a second, the other steps through the cameras. The counter i is the whole state of the sequence,
 * and each step hides one camera before showing the next. The intro ends either at the third step
 * or through aniend, which also calls the level controller.
 */
#include "game/car_levels/trackcamani.h"

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"
#include "game/car_levels/intro_views.h"

namespace game {

using car_run::show;

namespace {
constexpr float kCamStep = 2.f;
constexpr float kSetDelay = 0.5f;
}  // namespace

void trackcamani::start() {
  inst = engine::Ref<trackcamani>(this);
  i = 0;
  // The calls go by name, so these strings must match the operations listed in reflect. Steps fall
  // at 2, 4 and 6 s; set runs at 0.5 s, before the first of them.
  invoke_repeating("cams", kCamStep, kCamStep);
  invoke("set", kSetDelay);
}

void trackcamani::set() {
  // The three-camera intro also shows its overlay; the path intro leaves it as it is.
  if (GamePlayUI* ui = GamePlayUI::inst.get()) panelnew = ui->Startraceview;
  // Without a level controller, the panel already held in the field is shown instead.
  show(panelnew, true);
  intro::take_the_screen(world(), {panelnew, deadlytracktxt, stuntracetracktxt, rccam}, "off rcc cam");
}

void trackcamani::cams() {
  // Nothing here switches cam3 on, so it has to be showing already when the first step hides it.
  if (i == 0) {
    show(cam3, false);
    show(cam2, true);
  } else if (i == 1) {
    show(cam2, false);
    show(cam1, true);
  } else if (i == 2) {
    show(cam1, false);
    // The repeating call is cancelled before the object goes inactive, so no fourth step is left
    // pending.
    cancel_invoke("cams");
    show(panelnew, false);
    game_object().set_active(false);
  }
  i += 1;
}

void trackcamani::aniend() {
  show(panelnew, false);
  game_object().set_active(false);
  if (GamePlayUI* ui = GamePlayUI::inst.get()) ui->zu_skip_function();
}

void trackcamani::reflect(engine::TypeBuilder<trackcamani>& t) {
  t.instance("inst", &trackcamani::inst)
      .field("cam3", &trackcamani::cam3)
      .field("cam2", &trackcamani::cam2)
      .field("cam1", &trackcamani::cam1)
      .field("i", &trackcamani::i)
      .field("panelnew", &trackcamani::panelnew)
      .field("deadlytracktxt", &trackcamani::deadlytracktxt)
      .field("stuntracetracktxt", &trackcamani::stuntracetracktxt)
      .field("rccam", &trackcamani::rccam)
      .op("set", &trackcamani::set)
      .op("cams", &trackcamani::cams)
      .op("aniend", &trackcamani::aniend);
}

}  // namespace game
