/*
 * Binds the shared instance, fields and callable operations of GCParkingbarScrip to string names,
 * and enters that type and OnOpenCalls in the engine's registry. reflect only describes the type
 * to the builder it is given; register_score_types is the entry point that adds both types to the
 * caller's registry.
 */
#include "engine/reflect/registry.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/OnOpenCalls.h"
#include "game/car_levels/car_level_registration.h"

namespace game {

void GCParkingbarScrip::reflect(engine::TypeBuilder<GCParkingbarScrip>& t) {
  using T = GCParkingbarScrip;
  // Each string repeats its member's name exactly. Whatever finds a field by name depends on the
  // string, so renaming a member alone leaves the old name in use.
  t.instance("inst", &T::inst)
      .field("Rewards_panel", &T::Rewards_panel)
      .field("rcpanel", &T::rcpanel)
      .field("anim", &T::anim)
      .field("stars", &T::stars)
      .field("TTimeText", &T::TTimeText)
      .field("SStuntsText", &T::SStuntsText)
      .field("BBonusText", &T::BBonusText)
      .field("totalbonus", &T::totalbonus)
      .field("lvlnumb", &T::lvlnumb)
      .field("timeoflvl", &T::timeoflvl)
      .field("stunts", &T::stunts)
      .field("lvlnumb1", &T::lvlnumb1)
      .field("timeoflvl1", &T::timeoflvl1)
      .field("stunts1", &T::stunts1)
      .field("timer_txt", &T::timer_txt)
      .field("timer_text", &T::timer_text)
      .field("number_of_stunts", &T::number_of_stunts);
  t.field("randomnum", &T::randomnum)
      .field("Timer", &T::Timer)
      .field("stunter", &T::stunter)
      .field("bonuser", &T::bonuser)
      .field("timer", &T::timer)
      .field("timer1", &T::timer1)
      .field("tslider", &T::tslider)
      .field("sslider", &T::sslider)
      .field("bslider", &T::bslider)
      .field("dumpingvalue", &T::dumpingvalue)
      .field("valholder", &T::valholder)
      .field("dump2", &T::dump2)
      .field("cashnmber", &T::cashnmber)
      .field("otp", &T::otp)
      .field("opt2", &T::opt2)
      .field("unlockL", &T::unlockL);
  // Operations are bound apart from the fields because they are methods to be called by name, not
  // values to be read or set.
  t.op("completecond", &T::completecond)
      .op("Complete1", &T::Complete1)
      .op("set_stats", &T::set_stats)
      .op("complete_call_Zu", &T::complete_call_Zu)
      .op("starsoff", &T::starsoff)
      .op("completeroutine", &T::completeroutine)
      .op("complete1routine", &T::complete1routine)
      .op("starsroutine", &T::starsroutine);
}

void register_score_types(engine::Registry& r) {
  REGISTER_TYPE(r, GCParkingbarScrip);
  REGISTER_TYPE(r, OnOpenCalls);
}

}  // namespace game
