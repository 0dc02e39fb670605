#include "game/scene_behaviours/SetFree.h"

#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"

namespace game {

void SetFree::on_enable() {
  engine::GameObject* parent = Parent.get();
  if (!parent || parent->child_count() == 0) return;
  engine::GameObject* child = parent->child(0);
  // A child without a body of its own still leaves the parent.
  if (auto* body = child->get_component<engine::Rigidbody>()) body->set_constraints(engine::kFreezeNone);
  child->set_parent(nullptr);
}

void SetFree::reflect(engine::TypeBuilder<SetFree>& t) { t.field("Parent", &SetFree::Parent); }

}  // namespace game
