#include "game/scene_behaviours/LookAtObject.h"

namespace game {

void LookAtObject::late_update() {
  // A target that has gone leaves the object facing where it last looked.
  if (auto* target = Target.get()) transform().look_at(target->transform().position());
}

void LookAtObject::reflect(engine::TypeBuilder<LookAtObject>& t) { t.field("Target", &LookAtObject::Target); }

}  // namespace game
