/*
 * Swaps sounds as the object is shown and hidden: enabling turns both of the level's music objects
 * off and the object's own source on, disabling reverses it. No earlier state is saved; the mode
 * is read from the store on the way out.
 */
#include "game/shell/Soundschange.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace game {

void Soundschange::set_own_sound(bool on) {
  // An object without an audio source is passed over.
  if (auto* a = game_object().get_component<engine::AudioSource>()) a->set_enabled(on);
}

void Soundschange::on_enable() {
  // The level controller may already be gone when a scene is torn down.
  if (GamePlayUI* ui = GamePlayUI::inst.get()) {
    ui->deadlysound->set_active(false);
    ui->stuntsound->set_active(false);
  }
  set_own_sound(true);
}

void Soundschange::on_disable() {
  if (GamePlayUI* ui = GamePlayUI::inst.get()) {
    // A stored 0 brings back stuntsound, any other value deadlysound, so one of the two ends up
    // on.
    bool deadly = world().prefs().get_int("modeset") != 0;
    ui->deadlysound->set_active(deadly);
    ui->stuntsound->set_active(!deadly);
  }
  set_own_sound(false);
}

void Soundschange::reflect(engine::TypeBuilder<Soundschange>&) {}

}  // namespace game
