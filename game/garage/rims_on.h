#pragma once
// On each car model, in the garage and in the levels: shows the car's stored rim set,
// and in the garage follows the set the customisation screen previews.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class rims_on : public engine::Behaviour {
 public:
  static inline engine::Ref<rims_on> instance;
  std::int32_t carnumber = 0;
  std::vector<engine::Ref<engine::GameObject>> tires;  // the rim sets, item index = position
  std::int32_t tirecurrnt = 0;

  void on_enable() override;
  void Rim_on(std::int32_t i);
  void follow_preview();

  static void reflect(engine::TypeBuilder<rims_on>& t);
};

// Shows part `i` of `parts` and hides the others (none for an index it does not have).
void show_only(const std::vector<engine::Ref<engine::GameObject>>& parts, std::int32_t i);

}  // namespace game
