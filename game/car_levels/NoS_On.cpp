/*
 * Writes the button's pressed flag directly, so it stays set until unPress_N; without rcc both
 * calls do nothing.
 */
#include "game/car_levels/NoS_On.h"

namespace game {

void NoS_On::Press_N() {
  if (auto* b = rcc.get()) b->pressed = true;
}

void NoS_On::unPress_N() {
  if (auto* b = rcc.get()) b->pressed = false;
}

void NoS_On::reflect(engine::TypeBuilder<NoS_On>& t) {
  t.field("rcc", &NoS_On::rcc).op("Press_N", &NoS_On::Press_N).op("unPress_N", &NoS_On::unPress_N);
}

}  // namespace game
