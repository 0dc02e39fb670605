/*
 * Swaps the hero's controls when an object tagged PickCollider enters or leaves this zone.
 * Entering shows Interact, hides the stick and jump and stops this character; leaving swaps the
 * controls back. The go_in operation switches the tagged object off behind a short fade and shows
 * an arrow for a while.
 */
#include "game/car_levels/chk_triggers.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "game/car_levels/car_run_util.h"
#include "game/parking_jam/ThirdPersonInput.h"

namespace game {

namespace {

// The walking hero's on-screen stick, when the scene has a hero.
engine::GameObject* hero_stick() {
  // The hero or its stick reference may be empty; the result is then nullptr and show_stick does
  // nothing.
  ThirdPersonInput* input = ThirdPersonInput::inst.get();
  platform::Joystick* stick = input ? input->LeftJoystick.get() : nullptr;
  return stick ? &stick->game_object() : nullptr;
}

void show_stick(bool on) {
  if (engine::GameObject* s = hero_stick()) s->set_active(on);
}

}  // namespace

void chk_triggers::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("PickCollider")) return;
  car_run::show(Interact, true);
  show_stick(false);
  // With every constraint frozen, physics can no longer push or turn the character while it idles.
  if (auto* rb = get_component<engine::Rigidbody>()) rb->set_constraints(engine::kFreezeAll);
  // Our animators carry their states with them: the idle controller is its idle state.
  if (auto* anim = get_component<engine::Animator>(); anim && anim->has_state(idleController))
    anim->play(idleController);
  car_run::show(jump, false);
}

// Undoes only the control swap; the body constraints and the idle pose set on entry stay as they
// are.
void chk_triggers::on_trigger_exit(engine::Collider& other) {
  if (!other.game_object().compare_tag("PickCollider")) return;
  car_run::show(Interact, false);
  show_stick(true);
  car_run::show(jump, true);
}

void chk_triggers::go_in() {
  car_run::show(Interact, false);
  car_run::show(followarrow, true);
  // The arrow and the fade run on separate timers of 5 and 0.5 seconds, so the fade is gone 4.5
  // seconds before the arrow.
  invoke("followarrow_off", 5, [this] { car_run::show(followarrow, false); });
  if (engine::GameObject* pick = world().find_with_tag("PickCollider")) pick->set_active(false);
  car_run::show(fade, true);
  invoke("fade_off", 0.5f, [this] { car_run::show(fade, false); });
}

void chk_triggers::reflect(engine::TypeBuilder<chk_triggers>& t) {
  t.field("Interact", &chk_triggers::Interact)
      .field("jump", &chk_triggers::jump)
      .field("followarrow", &chk_triggers::followarrow)
      .field("fade", &chk_triggers::fade)
      .field("idleController", &chk_triggers::idleController)
      .op("go_in", &chk_triggers::go_in);
}

}  // namespace game
