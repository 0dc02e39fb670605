// Scenes, delayed calls and QA scripts reach the track's components by these names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "game/game_types.h"

namespace {

// Looks up each listed type in the global registry and checks that it can be attached and that its
// fields and operations resolve by their exact strings. Renaming a member or dropping its
// registration therefore fails here, odd spellings such as magentoff or NExtcp included.
// Registration has to run before the first lookup.
TEST(TrackNames, FieldsAndOperationsAreRegistered) {
  game::register_types();
  // The lists are a minimum: a name that is registered but not listed passes unnoticed, so a new
  // member needs an entry here to be guarded. An empty list, as for magnet, checks only the type
  // itself.
  struct Case {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
  };
  const Case cases[] = {
      {"rotationset",
       {"instance", "CarControl", "rigid", "FrontLeftWheelCollider", "FrontRightWheelCollider",
        "RearLeftWheelCollider", "RearRightWheelCollider", "DirectionDetector", "tireGrip", "downforce", "gripdown",
        "timer", "inairtime", "InAir", "xVel", "zVel", "rigidbodybool", "sideonbool", "CoinEffect", "M_fill"},
       {"diactive", "diactiv2", "checkpointoff", "magentoff", "sideoffcall", "booloff"}},
      {"coin_magnet", {"speed", "coinHit", "coin_Magnet"}, {}},
      {"cpgetter", {"inst", "NExtcp", "thiscp", "pointsavedtext", "cpsound", "dummy"}, {}},
      {"endpartiii", {"rcccam", "endingcam"}, {}},
      {"HammerSc", {"HitSound", "PlayerDetected"}, {"HitSoundOn"}},
      {"OnHitSound", {"HitSound", "Explode", "ExplodeDelay", "ExplosionEffect"}, {"BarrelExplode"}},
      {"ExplosionForce", {"radius", "power"}, {}},
      {"Car_Active", {"car1", "car2", "car3", "car4", "car5"}, {}},
      {"chk_triggers", {"Interact", "jump", "followarrow", "fade"}, {"go_in"}},
      {"magnet", {}, {}},
      {"highlighteroff", {}, {}},
      {"TrafficTrigger", {}, {}},
      {"aircontrol",
       {"ins", "Car", "carnitro", "nossound", "rcccanvas", "carrrr", "boost", "brake", "boostamount",
        "DampingVelocity", "tiresOnGround", "airtime", "airactive", "gasin", "breakin"},
       {"Spdup", "Spdup1", "Spdup2", "Spddown", "Spddown1"}},
      {"nos", {"NOSButton", "afterburn"}, {"OnPointerDown", "OnPointerUp"}},
      {"NoS_On", {"rcc"}, {"Press_N", "unPress_N"}},
      {"Race_UpDown", {"Race", "Break", "Nos", "vol"}, {"Speed_inc", "Speed_dec", "NoSs"}},
      {"SetRotationOnLanding", {"raycastLength"}, {}},
      {"rotation", {"target"}, {}},
      {"rotation1", {"x", "y", "z", "speed"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::TypeInfo* t = engine::Registry::global().find(c.type);
    // This ends the whole test, since t is dereferenced below; the types after a missing one are
    // then not checked. The field and operation checks go on after a failure, so one run reports
    // every missing name of a type.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->add) << "scenes can attach it";
    for (auto& f : c.fields) EXPECT_NE(t->field(f), nullptr) << f;
    for (auto& o : c.operations) EXPECT_NE(t->operation(o), nullptr) << o;
  }
}

}  // namespace
