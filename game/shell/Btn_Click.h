#pragma once
// The button click sound, played by the buttons of every screen.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Btn_Click : public engine::Behaviour {
 public:
  // The live click player, set when it is created.
  static inline engine::Ref<Btn_Click> inst;

  engine::Ref<engine::AudioSource> btn;

  void awake() override { inst = engine::Ref<Btn_Click>(this); }
  void Click();

  static void reflect(engine::TypeBuilder<Btn_Click>& t);
};

}  // namespace game
