#pragma once
// Sounds an animation plays by index through its events.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class sound_play_ani : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::AudioSource>> slide;

  void zu_soundplayu(std::int32_t i);

  static void reflect(engine::TypeBuilder<sound_play_ani>& t);
};

}  // namespace game
