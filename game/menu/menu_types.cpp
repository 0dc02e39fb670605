/*
 * Registers the menu's behaviour classes with the engine's registry in a single call.
 * REGISTER_TYPE is given the class itself, so a class added to the list also needs its header
 * included above.
 */
#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/menu/Cars_On.h"
#include "game/menu/CoinsCounter.h"
#include "game/menu/GameMenu.h"
#include "game/menu/On_Enable_1st.h"
#include "game/menu/RideChoice.h"
#include "game/menu/SkyBox_Active.h"
#include "game/menu/SkyBox_Chg.h"
#include "game/menu/onenablePSelection.h"
#include "game/menu/stars_levelbtn.h"

namespace game {

void register_menu_types(engine::Registry& r) {
  REGISTER_TYPE(r, GameMenu);
  REGISTER_TYPE(r, stars_levelbtn);
  REGISTER_TYPE(r, SkyBox_Chg);
  REGISTER_TYPE(r, SkyBox_Active);
  REGISTER_TYPE(r, On_Enable_1st);
  REGISTER_TYPE(r, onenablePSelection);
  REGISTER_TYPE(r, Cars_On);
  REGISTER_TYPE(r, CoinsCounter);
  REGISTER_TYPE(r, RideChoice);
}

}  // namespace game
