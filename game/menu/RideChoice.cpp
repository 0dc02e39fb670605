/*
 * Stores the chosen ride and fits the level grid and caption to it in the same call.
 */
#include "game/menu/RideChoice.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

void RideChoice::ChooseRide(std::int32_t ride) {
  const bool bicycle = ride == 1;
  world().prefs().set_int("cyclemode", bicycle ? 1 : 0);
  // With BicycleLevels at 10 the bicycle keeps buttons 0 to 9 and hides the rest; choosing the car
  // shows them all again. Empty entries are skipped.
  for (std::size_t i = 0; i < LevelButtons.size(); ++i)
    if (engine::GameObject* b = LevelButtons[i].get())
      b->set_active(!bicycle || static_cast<std::int64_t>(i) < BicycleLevels);
  if (engine::GameObject* c = BicycleCaption.get()) c->set_active(bicycle);
}

void RideChoice::reflect(engine::TypeBuilder<RideChoice>& t) {
  t.field("LevelButtons", &RideChoice::LevelButtons)
      .field("BicycleLevels", &RideChoice::BicycleLevels)
      .field("BicycleCaption", &RideChoice::BicycleCaption)
      .op("ChooseRide", &RideChoice::ChooseRide);
}

}  // namespace game
