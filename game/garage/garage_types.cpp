#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/garage/Check_Rim.h"
#include "game/garage/HangarCamera.h"
#include "game/garage/Orbitable.h"
#include "game/garage/ResetMenuCar.h"
#include "game/garage/RewardCardOnNext.h"
#include "game/garage/ShownCarInfo.h"
#include "game/garage/StoreCamera.h"
#include "game/garage/carPABC.h"
#include "game/garage/camorbit.h"
#include "game/garage/car_camon.h"
#include "game/garage/carsel.h"
#include "game/garage/enabledCamera.h"
#include "game/garage/rims_on.h"
#include "game/garage/spolier_on.h"
#include "game/garage/vchlstats.h"
#include "game/garage/zu_customization.h"

namespace game {

void register_garage_types(engine::Registry& r) {
  r.add<carsel>("carsel");
  r.add<carPABC>("carPABC");
  r.add<vchlstats>("vchlstats");
  r.add<ShownCarInfo>("ShownCarInfo");
  r.add<RewardCardOnNext>("RewardCardOnNext");
  r.add<StoreCamera>("StoreCamera");
  r.add<car_camon>("car_camon");
  r.add<enabledCamera>("enabledCamera");
  r.add<zu_customization>("zu_customization");
  r.add<rims_on>("rims_on");
  r.add<spolier_on>("spolier_on");
  r.add<Check_Rim>("Check_Rim");
  // The base before the camera that names it.
  r.add<Orbitable>("Orbitable");
  r.add<HangarCamera>("HangarCamera");
  r.add<camorbit>("camorbit");
  r.add<platform::SplineMover>("SplineMover");
  r.add<ResetMenuCar>("ResetMenuCar");
}

}  // namespace game
