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
  REGISTER_TYPE(r, Profile_Chnage);
  REGISTER_TYPE(r, profile_start);
  REGISTER_TYPE(r, profilescript);
  REGISTER_TYPE(r, numberplat);
}

}  // namespace game
