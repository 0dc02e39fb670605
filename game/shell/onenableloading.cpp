/*
 * Stops the referenced audio source each time the component is enabled; an empty reference is
 * skipped.
 */
#include "game/shell/onenableloading.h"

namespace game {

void onenableloading::on_enable() {
  if (auto* music = GameMusic.get()) music->stop();
}

void onenableloading::reflect(engine::TypeBuilder<onenableloading>& t) {
  t.field("GameMusic", &onenableloading::GameMusic);
}

}  // namespace game
