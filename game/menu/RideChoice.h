#pragma once
// The main menu's choice between the car and the bicycle, kept in "cyclemode" (1: the
// next "GamePlay" is a bicycle level) for the level scene to read. Only the stunt set has
// bicycle levels, so the bicycle's level grid shows only the buttons it has levels for.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class RideChoice : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> LevelButtons;  // the stunt set's grid
  std::int32_t BicycleLevels = 10;
  // The caption that tells the level panel which is chosen; may be empty.
  engine::Ref<engine::GameObject> BicycleCaption;

  // 1 rides the bicycle, anything else drives a car.
  void ChooseRide(std::int32_t ride);

  static void reflect(engine::TypeBuilder<RideChoice>& t);
};

}  // namespace game
