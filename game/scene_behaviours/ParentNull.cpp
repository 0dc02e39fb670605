#include "game/scene_behaviours/ParentNull.h"

#include "engine/math/quat.h"

namespace game {

void ParentNull::update() {
  // The target can go with its level piece; a missing one is no reason for an error
  // on every frame.
  engine::GameObject* target_obj = TargetPos.get();
  if (!target_obj) return;
  engine::Transform& target = target_obj->transform();
  target.set_position(transform().position() + engine::Vec3(0, 0, 2));
  target.set_local_rotation(engine::Quat::euler(0, transform().euler_angles().y, 0));
}

void ParentNull::reflect(engine::TypeBuilder<ParentNull>& t) { t.field("TargetPos", &ParentNull::TargetPos); }

}  // namespace game
