#pragma once
// On each car model, in the garage and in the levels: shows the car's stored spoiler,
// and in the garage follows the spoiler the customisation screen previews.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class spolier_on : public engine::Behaviour {
 public:
  static inline engine::Ref<spolier_on> instance;
  std::int32_t carnumber = 0;
  std::vector<engine::Ref<engine::GameObject>> spolier;  // item index = position
  std::int32_t spoliercurrnt = 0;

  void on_enable() override;
  void Spolier_on(std::int32_t i);
  void follow_preview();

  static void reflect(engine::TypeBuilder<spolier_on>& t);
};

}  // namespace game
