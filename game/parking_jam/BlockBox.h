#pragma once
// A blocker (bollards at the park's edge): stops a car that runs into it, and marks the
// car to start again by itself at its next stop.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class BlockBox : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;

  void start() override;
  // Cars are trigger volumes: their touch is a trigger entry (see Border).
  void on_trigger_enter(engine::Collider& other) override;
  void on_collision_enter(const engine::Collision& c) override;

  static void reflect(engine::TypeBuilder<BlockBox>& t);

 private:
  void block(engine::GameObject& car);
};

}  // namespace game
