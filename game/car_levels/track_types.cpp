/*
 * Adds the track's component classes to the registry it is handed, one after another, and keeps no
 * state of its own. Each class named in the function needs its header included above. A component
 * added later to this group takes both an include and a registration line.
 */
#include "engine/reflect/registry.h"
#include "game/car_levels/Car_Active.h"
#include "game/car_levels/ExplosionForce.h"
#include "game/car_levels/HammerSc.h"
#include "game/car_levels/NoS_On.h"
#include "game/car_levels/OnHitSound.h"
#include "game/car_levels/Race_UpDown.h"
#include "game/car_levels/SetRotationOnLanding.h"
#include "game/car_levels/TrafficTrigger.h"
#include "game/car_levels/aircontrol.h"
#include "game/car_levels/car_level_registration.h"
#include "game/car_levels/chk_triggers.h"
#include "game/car_levels/coin_magnet.h"
#include "game/car_levels/cpgetter.h"
#include "game/car_levels/endpartiii.h"
#include "game/car_levels/highlighteroff.h"
#include "game/car_levels/magnet.h"
#include "game/car_levels/nos.h"
#include "game/car_levels/rotation.h"
#include "game/car_levels/rotation1.h"
#include "game/car_levels/rotationset.h"

namespace game {

// The caller supplies the registry; nothing is fetched globally here. Spelling and case matter in
// each line: rotation, rotation1 and rotationset are three separate types.
void register_track_types(engine::Registry& r) {
  REGISTER_TYPE(r, rotationset);
  REGISTER_TYPE(r, coin_magnet);
  REGISTER_TYPE(r, cpgetter);
  REGISTER_TYPE(r, endpartiii);
  REGISTER_TYPE(r, HammerSc);
  REGISTER_TYPE(r, OnHitSound);
  REGISTER_TYPE(r, ExplosionForce);
  REGISTER_TYPE(r, Car_Active);
  REGISTER_TYPE(r, chk_triggers);
  REGISTER_TYPE(r, magnet);
  REGISTER_TYPE(r, highlighteroff);
  REGISTER_TYPE(r, TrafficTrigger);
  REGISTER_TYPE(r, aircontrol);
  REGISTER_TYPE(r, nos);
  REGISTER_TYPE(r, NoS_On);
  REGISTER_TYPE(r, Race_UpDown);
  REGISTER_TYPE(r, SetRotationOnLanding);
  REGISTER_TYPE(r, rotation);
  REGISTER_TYPE(r, rotation1);
}

}  // namespace game
