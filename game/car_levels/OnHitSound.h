#pragma once
// A track object that bangs when the car hits it; a barrel also blows up a moment later.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/scene/template.h"

namespace game {

class OnHitSound : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> HitSound;  // the sound on this object, taken at activation
  bool Explode = false;
  float ExplodeDelay = 0.5f;
  engine::TemplatePtr ExplosionEffect;  // optional

  void on_enable() override;
  void on_collision_enter(const engine::Collision& c) override;

  void BarrelExplode();

  static void reflect(engine::TypeBuilder<OnHitSound>& t);
};

}  // namespace game
