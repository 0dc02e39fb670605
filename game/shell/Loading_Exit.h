#pragma once
// A timed bar that, once full, swaps one panel for another instead of loading a scene.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class Loading_Exit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> This_P;  // shown while the bar fills
  engine::Ref<engine::GameObject> Next_P;  // shown once it is full
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> displayText;
  float Speed = 0;
  float currentValue = 0;
  std::int32_t cunt = 0;
  std::int32_t check = 0;

  float CurrentValue() const { return currentValue; }
  void set_CurrentValue(float v);

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void reflect(engine::TypeBuilder<Loading_Exit>& t);

 private:
  void show_first_panel();
};

}  // namespace game
