#include "game/shell/Loading.h"

#include "engine/core/world.h"

namespace game {

void Loading::Waitloading() { start_routine(LoadScene()); }

void Loading::on_enable() {
  // Half a second of game time lets the panel show before the load starts.
  if (first_activation()) invoke("Waitloading", 0.5f);
}

float Loading::frame_advance() const { return Speed * world().time().time_scale() / 100.f; }

void Loading::reflect(engine::TypeBuilder<Loading>& t) {
  reflect_loader(t);
  t.op("Waitloading", &Loading::Waitloading);
}

}  // namespace game
