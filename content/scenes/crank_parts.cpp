#include "content/scenes/crank_parts.h"

#include "content/scenes/look_parts.h"

namespace content::scenes {

engine::Animator& add_crank(engine::World& w, engine::GameObject& bike, engine::Vec3 at) {
  engine::GameObject& crank = w.create_object("Crank", &bike);
  crank.transform().set_local_position(at);
  auto& anim = crank.add_component<engine::Animator>();
  anim.add_state({"Idle", 1, true, {}});
  anim.add_state({"Pedal", 1, true, {}});
  anim.default_state = "Idle";
  anim.add_transition({"Idle", "Pedal", {{"IsMoving", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"Pedal", "Idle", {{"IsMoving", engine::ConditionMode::IfNot, 0}}, false, false});
  engine::GameObject& pedals = w.create_object("Pedals", &crank);
  look(pedals, engine::Primitive::Box, {0.5f, 0.1f, 0.3f}, {0.1f, 0.1f, 0.1f, 1});
  return anim;
}

}  // namespace content::scenes
