#include "engine/reflect/registry.h"
#include "engine/ui/input_field.h"
#include "game/game_types.h"
#include "game/menu/Profile_Chnage.h"
#include "game/menu/numberplat.h"
#include "game/menu/profile_start.h"
#include "game/menu/profilescript.h"

namespace game {

void register_profile_types(engine::Registry& r) {
  // The name entries of the profile screens are the first text inputs of the game.
  engine::register_input_field_type();
  r.add<Profile_Chnage>("Profile_Chnage");
  r.add<profile_start>("profile_start");
  r.add<profilescript>("profilescript");
  r.add<numberplat>("numberplat");
}

}  // namespace game
