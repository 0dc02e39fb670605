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
  r.add<GameMenu>("GameMenu");
  r.add<RideChoice>("RideChoice");
  r.add<stars_levelbtn>("stars_levelbtn");
  r.add<SkyBox_Chg>("SkyBox_Chg");
  r.add<SkyBox_Active>("SkyBox_Active");
  r.add<On_Enable_1st>("On_Enable_1st");
  r.add<onenablePSelection>("onenablePSelection");
  r.add<Cars_On>("Cars_On");
  r.add<CoinsCounter>("CoinsCounter");
}

}  // namespace game
