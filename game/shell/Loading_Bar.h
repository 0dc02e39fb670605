#pragma once
// A bar that counts up by Speed every frame and, once full, loads Next_Scene at once
// (no background load). Starts again from 0 every time its panel is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class Loading_Bar : public engine::Behaviour {
 public:
  std::string Next_Scene;
  std::vector<engine::Ref<engine::GameObject>> Obj;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> displayText;
  float Speed = 0;
  float currentValue = 0;
  std::int32_t cunt = 0;
  std::int32_t check = 0;  // 1 once this showing has scheduled its load

  float CurrentValue() const { return currentValue; }
  void set_CurrentValue(float v);
  void wait();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void reflect(engine::TypeBuilder<Loading_Bar>& t);

 private:
  void reset_bar();
  bool activated_before_ = false;
};

}  // namespace game
