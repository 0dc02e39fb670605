#include "game/car_levels/car_level_registration.h"

namespace game {

void register_fail_types(engine::Registry&) {}

}  // namespace game
