/*
 * Sends trigger and collision touches alike to block, which acts only on objects that carry both
 * the Player tag and a PlayerControl. The sound is optional: without a source the car is still
 * stopped.
 */
#include "game/parking_jam/BlockBox.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "game/parking_jam/PlayerControl.h"

namespace game {

void BlockBox::start() {
  if (engine::GameObject* m = world().find("AudioManager2"))
    audioSource = engine::Ref<engine::AudioSource>(m->get_component<engine::AudioSource>());
}

void BlockBox::on_trigger_enter(engine::Collider& other) { block(other.game_object()); }

void BlockBox::on_collision_enter(const engine::Collision& c) {
  if (c.game_object) block(*c.game_object);
}

void BlockBox::block(engine::GameObject& car) {
  if (!car.compare_tag("Player")) return;
  auto* pc = car.get_component<PlayerControl>();
  if (!pc) return;
  pc->Reset();
  // Set after Reset, so that nothing Reset does to the flag can undo it.
  pc->moveAgain = true;
  if (auto* a = audioSource.get()) a->play();
}

void BlockBox::reflect(engine::TypeBuilder<BlockBox>& t) { t.field("audioSource", &BlockBox::audioSource); }

}  // namespace game
