#include "game/scene_behaviours/HideObject.h"

#include "engine/core/game_object.h"

namespace game {

void HideObject::on_enable() {
  // Delayed calls outlive a deactivation; a hide left over from an earlier showing
  // would cut this one short, so each showing counts its own delay.
  cancel_invoke("OffObject");
  invoke("OffObject", HideDelay);
}

void HideObject::OffObject() { game_object().set_active(false); }

void HideObject::reflect(engine::TypeBuilder<HideObject>& t) {
  t.field("HideDelay", &HideObject::HideDelay).op("OffObject", &HideObject::OffObject);
}

}  // namespace game
