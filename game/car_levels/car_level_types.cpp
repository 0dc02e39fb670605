#include "engine/reflect/registry.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/game_types.h"

namespace game {

void register_car_level_types(engine::Registry& r) { r.add<GamePlayUI>("GamePlayUI"); }

}  // namespace game
