/*
 * Activates the referenced object on each enabling and never deactivates it itself.
 */
#include "game/placements/OnAd.h"

namespace game {

void OnAd::on_enable() {
  if (engine::GameObject* o = AdObject.get()) o->set_active(true);
}

void OnAd::reflect(engine::TypeBuilder<OnAd>& t) { t.field("AdObject", &OnAd::AdObject); }

}  // namespace game
