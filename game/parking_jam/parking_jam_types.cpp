#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/parking_jam/ThirdPersonInput.h"

namespace game {

void register_parking_jam_types(engine::Registry& r) { REGISTER_TYPE(r, ThirdPersonInput); }

}  // namespace game
