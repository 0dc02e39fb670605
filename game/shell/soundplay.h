#pragma once
// A sound an animation plays through its events, and the switch that stops the
// animation on the same object.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class soundplay : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> slide;

  void soundplayu();
  void anioff();

  static void reflect(engine::TypeBuilder<soundplay>& t);
};

}  // namespace game
