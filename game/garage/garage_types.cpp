/*
 * Registers the garage's behaviour types with the engine registry in a single function. Types such
 * as carsel and camorbit supply a static reflect that names their fields and operations, which is
 * the description that goes with the registered class.
 */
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

// A new garage type needs its header included above and a line here. The class name is passed as
// written, so renaming a class changes its argument too.
void register_garage_types(engine::Registry& r) {
  REGISTER_TYPE(r, carsel);
  REGISTER_TYPE(r, carPABC);
  REGISTER_TYPE(r, vchlstats);
  REGISTER_TYPE(r, ShownCarInfo);
  REGISTER_TYPE(r, RewardCardOnNext);
  REGISTER_TYPE(r, StoreCamera);
  REGISTER_TYPE(r, car_camon);
  REGISTER_TYPE(r, enabledCamera);
  REGISTER_TYPE(r, zu_customization);
  REGISTER_TYPE(r, rims_on);
  REGISTER_TYPE(r, spolier_on);
  REGISTER_TYPE(r, Check_Rim);
  // The base before the camera that names it.
  REGISTER_TYPE(r, Orbitable);
  REGISTER_TYPE(r, HangarCamera);
  REGISTER_TYPE(r, camorbit);
  REGISTER_TYPE(r, ResetMenuCar);
}

}  // namespace game
