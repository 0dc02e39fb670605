#pragma once
// Silences the menu music whenever the loading panel it sits on is shown.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class onenableloading : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> GameMusic;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<onenableloading>& t);
};

}  // namespace game
