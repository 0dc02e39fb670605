/*
 * Holds the reflection of the fail component and its registration. The strings given here are what
 * lookups by name, such as those in level_hooks, go by, so changing one breaks such callers even
 * though the code still compiles.
 */
#include "engine/reflect/registry.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/car_level_registration.h"

namespace game {

void GCFailScript::reflect(engine::TypeBuilder<GCFailScript>& t) {
  t.instance("inst", &GCFailScript::inst)
      .field("FailPanel", &GCFailScript::FailPanel)
      .field("CycleControlpanel", &GCFailScript::CycleControlpanel)
      .field("CyccleCam", &GCFailScript::CyccleCam)
      .field("revivefill", &GCFailScript::revivefill)
      .field("revivebtn", &GCFailScript::revivebtn)
      .field("Rsldr", &GCFailScript::Rsldr)
      .op("set", &GCFailScript::set)
      .op("failcallcrash", &GCFailScript::failcallcrash)
      .op("revider", &GCFailScript::revider)
      .op("levelfail", &GCFailScript::levelfail)
      .op("levelfaildelaycall", &GCFailScript::levelfaildelaycall)
      .op("revivefunctionality", &GCFailScript::revivefunctionality)
      .op("rewardSuccessfull", &GCFailScript::rewardSuccessfull)
      .op("slideroff", &GCFailScript::slideroff);
}

// register_car_level_types calls this; until the type is registered, a lookup by its name finds
// nothing.
void register_fail_types(engine::Registry& r) { REGISTER_TYPE(r, GCFailScript); }

}  // namespace game
