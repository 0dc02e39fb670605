#pragma once
// The settings panel's sliders and control-scheme buttons: master volume under
// "sound", music under "music" (the slider runs 0..17), control scheme under "controlsset".
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"

namespace game {

class controlsscript : public engine::Behaviour {
 public:
  // The music slider has 17 steps; what is stored is the share of the full range.
  static constexpr float kMusicSteps = 17.f;

  engine::Ref<engine::Slider> volume;  // 0..1, master volume
  engine::Ref<engine::Slider> music;

  void start() override;

  void volume_set();
  void music_set();
  void controlsse(std::int32_t index);

  static void reflect(engine::TypeBuilder<controlsscript>& t);
};

}  // namespace game
