#pragma once
// A swinging hammer: every swing bangs, and shakes the camera while the car is under it.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class HammerSc : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> HitSound;
  bool PlayerDetected = false;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // Called by the swing animation when the hammer comes down.
  void HitSoundOn();

  static void reflect(engine::TypeBuilder<HammerSc>& t);
};

}  // namespace game
