/*
 * Times the skip button of a cut-scene and hands over to the level's music when the scene ends.
 * Enabling the object starts the timer; End_CS hides the scene and button, then calls GPSound,
 * which can also be called by itself by name.
 */
#include "game/car_levels/Cut_Scene_Control.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {
constexpr float kSkipDelay = 8.f;
}  // namespace

void Cut_Scene_Control::on_enable() {
  invoke("SkipOn", kSkipDelay, [this] { show(Skip, true); });
}

void Cut_Scene_Control::End_CS() {
  show(CutScene, false);
  show(Skip, false);
  GPSound();
}

// The stunt set has its own music; every other set plays the deadly one.
void Cut_Scene_Control::GPSound() {
  GamePlayUI* ui = GamePlayUI::inst.get();
  if (!ui) return;
  const bool stunts = world().prefs().get_int("modeset") == 0;
  // Both objects are set from one flag, so switching one on switches the other off.
  show(ui->deadlysound, !stunts);
  show(ui->stuntsound, stunts);
}

void Cut_Scene_Control::reflect(engine::TypeBuilder<Cut_Scene_Control>& t) {
  t.field("CutScene", &Cut_Scene_Control::CutScene)
      .field("Skip", &Cut_Scene_Control::Skip)
      .op("End_CS", &Cut_Scene_Control::End_CS)
      .op("GPSound", &Cut_Scene_Control::GPSound);
}

}  // namespace game
