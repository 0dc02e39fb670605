#include "game/car_levels/car_level_registration.h"

namespace game {

void register_score_types(engine::Registry&) {}

}  // namespace game
