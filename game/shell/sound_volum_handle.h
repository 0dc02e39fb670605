#pragma once
// Silences the background music while its panel is shown and gives it back the
// player's volume ("sound") when the panel closes.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class sound_volum_handle : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> bgmusic;  // may be empty

  void on_enable() override;
  void on_disable() override;

  static void reflect(engine::TypeBuilder<sound_volum_handle>& t);
};

}  // namespace game
