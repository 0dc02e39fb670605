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

void register_track_types(engine::Registry& r) {
  r.add<rotationset>("rotationset");
  r.add<coin_magnet>("coin_magnet");
  r.add<cpgetter>("cpgetter");
  r.add<endpartiii>("endpartiii");
  r.add<HammerSc>("HammerSc");
  r.add<OnHitSound>("OnHitSound");
  r.add<ExplosionForce>("ExplosionForce");
  r.add<Car_Active>("Car_Active");
  r.add<chk_triggers>("chk_triggers");
  r.add<magnet>("magnet");
  r.add<highlighteroff>("highlighteroff");
  r.add<TrafficTrigger>("TrafficTrigger");
  r.add<aircontrol>("aircontrol");
  r.add<nos>("nos");
  r.add<NoS_On>("NoS_On");
  r.add<Race_UpDown>("Race_UpDown");
  r.add<SetRotationOnLanding>("SetRotationOnLanding");
  r.add<rotation>("rotation");
  r.add<rotation1>("rotation1");
}

}  // namespace game
