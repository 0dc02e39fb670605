/*
 * Registers the start-sequence types, the count and its end among them. Each needs its header
 * above and its line below; a type left out cannot be found by name, and level_hooks::call then
 * reports that there is no such component type.
 */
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
  REGISTER_TYPE(r, trackcamani);
  REGISTER_TYPE(r, trackcamani2);
  REGISTER_TYPE(r, countdown);
  REGISTER_TYPE(r, countaniend);
  REGISTER_TYPE(r, OnLevelStart);
  REGISTER_TYPE(r, Cut_Scene_Control);
  REGISTER_TYPE(r, cammove);
  REGISTER_TYPE(r, shakeeffect);
  REGISTER_TYPE(r, anioff);
}

}  // namespace game
