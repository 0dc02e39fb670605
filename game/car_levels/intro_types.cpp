#include "engine/reflect/registry.h"
#include "game/car_levels/Cut_Scene_Control.h"
#include "game/car_levels/OnLevelStart.h"
#include "game/car_levels/anioff.h"
#include "game/car_levels/cammove.h"
#include "game/car_levels/car_level_registration.h"
#include "game/car_levels/countaniend.h"
#include "game/car_levels/countdown.h"
#include "game/car_levels/shakeeffect.h"
#include "game/car_levels/trackcamani.h"
#include "game/car_levels/trackcamani2.h"

namespace game {

void register_intro_types(engine::Registry& r) {
  r.add<trackcamani>("trackcamani");
  r.add<trackcamani2>("trackcamani2");
  r.add<countdown>("countdown");
  r.add<countaniend>("countaniend");
  r.add<OnLevelStart>("OnLevelStart");
  r.add<Cut_Scene_Control>("Cut_Scene_Control");
  r.add<cammove>("cammove");
  r.add<shakeeffect>("shakeeffect");
  r.add<anioff>("anioff");
}

}  // namespace game
