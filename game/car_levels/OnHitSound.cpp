/*
 * A collision with an object tagged Player plays the sound and, if Explode is set, schedules
 * BarrelExplode after ExplodeDelay seconds. Other collisions are ignored.
 */
#include "game/car_levels/OnHitSound.h"

#include "engine/core/world.h"
#include "engine/physics/physics_types.h"

namespace game {

void OnHitSound::on_enable() { HitSound = engine::Ref<engine::AudioSource>(get_component<engine::AudioSource>()); }

void OnHitSound::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || !c.game_object->compare_tag("Player")) return;
  if (auto* s = HitSound.get()) s->play();
  if (Explode) invoke("BarrelExplode", ExplodeDelay);
}

void OnHitSound::BarrelExplode() {
  // The effect is spawned in the world at the barrel's position before the barrel is switched off,
  // and the barrel is deactivated, not destroyed.
  if (ExplosionEffect) world().instantiate(*ExplosionEffect, transform().position(), engine::Quat::identity());
  game_object().set_active(false);
}

void OnHitSound::reflect(engine::TypeBuilder<OnHitSound>& t) {
  t.field("HitSound", &OnHitSound::HitSound)
      .field("Explode", &OnHitSound::Explode)
      .field("ExplodeDelay", &OnHitSound::ExplodeDelay)
      .field("ExplosionEffect", &OnHitSound::ExplosionEffect)
      .op("BarrelExplode", &OnHitSound::BarrelExplode);
}

}  // namespace game
