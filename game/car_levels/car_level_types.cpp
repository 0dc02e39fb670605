/*
 * Registers the level controller and the car itself, then hands the same registry to each group
 * function, so one call covers the whole car level.
 */
#include "engine/reflect/registry.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_level_registration.h"
#include "game/car_levels/player_Car.h"
#include "game/game_types.h"

namespace game {

void register_car_level_types(engine::Registry& r) {
  REGISTER_TYPE(r, GamePlayUI);
  REGISTER_TYPE(r, player_Car);
  register_track_types(r);
  register_score_types(r);
  register_fail_types(r);
  register_intro_types(r);
}

}  // namespace game
