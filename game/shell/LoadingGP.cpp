/*
 * Schedules the shared background load half a second after the first activation; later activations
 * schedule nothing.
 */
#include "game/shell/LoadingGP.h"

namespace game {

void LoadingGP::Waitloading() { start_routine(LoadScene()); }

void LoadingGP::on_enable() {
  if (first_activation()) invoke("Waitloading", 0.5f);
}

void LoadingGP::reflect(engine::TypeBuilder<LoadingGP>& t) {
  reflect_loader(t);
  t.op("Waitloading", &LoadingGP::Waitloading);
}

}  // namespace game
