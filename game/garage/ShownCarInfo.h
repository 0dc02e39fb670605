#pragma once
// The car selection panel's caption: the shown car's name and whether the player owns
// it (the price label says what a locked one costs). The coins show in the menu's own
// coin bar, which the garage writes too.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class ShownCarInfo : public engine::Behaviour {
 public:
  std::vector<std::string> names;  // by car index, from the car catalogue
  engine::Ref<engine::Text> CarName, CarState;

  void update() override;

  static void reflect(engine::TypeBuilder<ShownCarInfo>& t);
};

}  // namespace game
