// Level objects of the track: hammers, hit sounds and explosions, decoration cars,
// the second kind of checkpoint, the end camera and the walk-up zone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random/random.h"
#include "engine/scene/template.h"
#include "game/car_levels/Car_Active.h"
#include "game/car_levels/ExplosionForce.h"
#include "game/car_levels/HammerSc.h"
#include "game/car_levels/OnHitSound.h"
#include "game/car_levels/chk_triggers.h"
#include "game/car_levels/cpgetter.h"
#include "game/car_levels/endpartiii.h"
#include "game/parking_jam/ThirdPersonInput.h"
#include "platform/character/Joystick.h"
#include "platform/tween/PositionShake.h"
#include "tests/game/car_track_rig.h"

using car_track_test::CarRig;
using testing_support::TestWorld;

namespace {

// Exercises the level objects one at a time, mostly by calling their trigger and collision
// handlers directly with the rig car's collider and then running time forward to see delayed
// effects end. Where a handler filters by object, a stranger is sent in first to show that nothing
// happens. The delays are bracketed by one check shortly before the moment and one shortly after
// it. Some objects count in game time and others in real time, so several cases depend on the time
// scale.
engine::Collider& car_collider(CarRig& r) { return *r.car->get_component<engine::Collider>(); }

TEST(Hammer, ShakesTheCameraOnlyWhileTheCarIsUnderIt) {
  CarRig r;
  auto& h = r.w->create_object("hammer");
  auto& hammer = h.add_component<game::HammerSc>();
  hammer.HitSound = engine::Ref<engine::AudioSource>(&h.add_component<engine::AudioSource>());
  engine::GameObject& cam = *r.ui->BrainCamera;
  // A spot away from the origin, so that a shake that ended at zero and not at the start position
  // would be caught.
  cam.transform().set_position({1, 2, 3});

  // Without the car in the trigger the sound plays but the camera stays put: PlayerDetected gates
  // only the shake.
  hammer.HitSoundOn();
  r.w.frames(10);
  EXPECT_EQ(hammer.HitSound->play_count(), 1);
  EXPECT_FALSE(r.w.logged("Camera Shaking"));
  EXPECT_TRUE(engine::near(cam.transform().position(), {1, 2, 3}));

  hammer.on_trigger_enter(car_collider(r));
  EXPECT_TRUE(hammer.PlayerDetected);
  hammer.HitSoundOn();
  EXPECT_TRUE(r.w.logged("Camera Shaking"));
  float furthest = 0;
  // The offset varies and fades, so the largest one over 30 frames is taken. It has to be visible,
  // yet no more than the strength of 0.5, with a small margin for rounding.
  for (int i = 0; i < 30; ++i) {
    r.w.frames(1);
    furthest = std::max(furthest, engine::distance(cam.transform().position(), {1, 2, 3}));
  }
  EXPECT_GT(furthest, 0.1f);
  EXPECT_LE(furthest, 0.5f + 1e-4f);
  r.w.run_for(0.6);
  EXPECT_TRUE(engine::near(cam.transform().position(), {1, 2, 3})) << "back on its spot after 1 s";

  hammer.on_trigger_exit(car_collider(r));
  EXPECT_FALSE(hammer.PlayerDetected);
  hammer.HitSoundOn();
  // Still one entry, from the earlier hit: leaving the trigger stops further shakes.
  EXPECT_EQ(r.w.log_count("Camera Shaking"), 1u);
}

TEST(PositionShake, FollowsGameTimeAndFades) {
  TestWorld w;
  game::register_types();
  auto& o = w->create_object("o");
  platform::ShakeSettings s;
  s.duration = 1;
  s.strength = 0.5f;
  s.vibrato = 5;
  auto& shake = platform::shake_position(o, s);
  w->time().set_time_scale(0.5f);
  // 1.5 s of real time is 0.75 s of game time here, so the shake still runs; 0.6 s more makes 1.05
  // s, just past its duration.
  w.run_for(1.5);
  EXPECT_TRUE(shake.running()) << "1 s of game time is 2 s of real time at half speed";
  w.run_for(0.6);
  EXPECT_FALSE(shake.running());
  EXPECT_TRUE(engine::near(o.transform().position(), {}));
}

TEST(HitSound, BarrelBlowsUpAfterTheDelay) {
  CarRig r;
  auto& barrel = r.w->create_object("barrel");
  barrel.transform().set_position({4, 0, 9});
  barrel.add_component<engine::AudioSource>();
  auto& hit = barrel.add_component<game::OnHitSound>();
  hit.Explode = true;
  hit.ExplosionEffect = std::make_shared<engine::Template>("boom", nullptr);
  // The test never assigns HitSound; after this frame the component has taken the AudioSource of
  // its own object, which the next check relies on.
  r.w.frames(1);
  ASSERT_TRUE(hit.HitSound);

  // Only game_object is filled in, which is what the handler needs to tell the car from anything
  // else. The stranger must not make a sound or start the delay.
  engine::Collision other;
  auto& stranger = r.w->create_object("stranger");
  other.game_object = &stranger;
  hit.on_collision_enter(other);
  EXPECT_EQ(hit.HitSound->play_count(), 0);

  engine::Collision c;
  c.game_object = r.car;
  hit.on_collision_enter(c);
  EXPECT_EQ(hit.HitSound->play_count(), 1);
  // The checks at 0.4 s and 0.55 s enclose the explosion delay. Until it ends the barrel stays
  // visible and no effect exists.
  r.w.run_for(0.4);
  EXPECT_TRUE(barrel.active_self());
  EXPECT_EQ(r.w->find("boom"), nullptr);
  r.w.run_for(0.15);
  EXPECT_FALSE(barrel.active_self());
  engine::GameObject* boom = r.w->find("boom");
  ASSERT_NE(boom, nullptr);
  EXPECT_TRUE(engine::near(boom->transform().position(), {4, 0, 9}));
  // The effect takes the barrel's position but is spawned unrotated.
  EXPECT_TRUE(engine::near(boom->transform().rotation(), engine::Quat::identity()));
}

TEST(HitSound, PlainObjectOnlyBangs) {
  CarRig r;
  auto& cone = r.w->create_object("cone");
  cone.add_component<engine::AudioSource>();
  // Explode keeps its default, so the hit plays the sound and starts no delay; 1 s is well past
  // the time at which a barrel would be gone.
  auto& hit = cone.add_component<game::OnHitSound>();
  r.w.frames(1);
  engine::Collision c;
  c.game_object = r.car;
  hit.on_collision_enter(c);
  r.w.run_for(1);
  EXPECT_EQ(hit.HitSound->play_count(), 1);
  EXPECT_TRUE(cone.active_self());
}

TEST(Explosion, PushesBodiesWithinItsRadiusAway) {
  TestWorld w;
  game::register_types();
  auto body_at = [&](engine::Vec3 p) {
    auto& o = w->create_object("body");
    o.transform().set_position(p);
    auto& rb = o.add_component<engine::Rigidbody>();
    // With gravity on, the fall would mix with the upward push and the far body would not stay at
    // rest.
    rb.use_gravity = false;
    o.add_component<engine::SphereCollider>();
    return &rb;
  };
  engine::Rigidbody* near_body = body_at({5, 0, 0});
  engine::Rigidbody* far_body = body_at({40, 0, 0});
  // One step lets the physics take in both bodies before the explosion looks for those in its
  // radius.
  w.frames(1, 0.02);
  w->create_object("explosion").add_component<game::ExplosionForce>();
  w.frames(2, 0.02);
  EXPECT_GT(near_body->velocity().x, 0);
  EXPECT_GT(near_body->velocity().y, 0) << "the upward modifier lifts it";
  EXPECT_TRUE(engine::near(far_body->velocity(), {}));
}

TEST(DecorationCar, ShowsTheSeededPick) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    TestWorld w(seed);
    game::register_types();
    // A second generator with the same seed predicts the pick. This holds only while the
    // component's draw is the first one made in the world; an earlier draw elsewhere would shift
    // it.
    engine::Random expected_random(seed);
    const int pick = expected_random.range_inclusive(1, 5);
    engine::GameObject* cars[4] = {};
    {
      engine::World::BuildScope scope(w.world());  // awake waits for the cars to be set
      auto& spot = w->create_object("spot");
      auto& ca = spot.add_component<game::Car_Active>();
      engine::Ref<engine::GameObject>* slots[] = {&ca.car1, &ca.car2, &ca.car3, &ca.car4};
      // The fifth stays unset: picking it shows nothing.
      for (int i = 0; i < 4; ++i) {
        cars[i] = &w->create_object("car" + std::to_string(i + 1), &spot);
        cars[i]->set_active(false);
        *slots[i] = cars[i]->ref();
      }
    }
    // For a pick of 5 no index matches, so all four cars are expected to stay hidden.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cars[i]->active_self(), i + 1 == pick) << "car" << i + 1;
  }
}

TEST(SecondCheckpoint, SavesTheSpotAndSaysSoForAMoment) {
  CarRig r;
  r.car->transform().set_position({7, 1, 30});
  auto& spawn = r.w->create_object("spawn");
  // The checkpoint finds the spawn object by this tag, spelled as in the code, and moves it to the
  // car's position.
  spawn.set_tag("spwan");
  auto& cpo = r.w->create_object("cp");
  auto& cp = cpo.add_component<game::cpgetter>();
  cp.thiscp = cpo.ref();
  cp.pointsavedtext = r.hidden("pointsavedtext");
  cp.cpsound = r.hidden("cpsound");
  cp.NExtcp = r.hidden("next");
  r.w.frames(1);
  EXPECT_EQ(game::cpgetter::inst.get(), &cp);
  cp.on_trigger_enter(car_collider(r));
  EXPECT_TRUE(r.w.logged("hahah"));
  EXPECT_TRUE(engine::near(spawn.transform().position(), {7, 1, 30}));
  EXPECT_EQ(cp.dummy.get(), &cpo);
  EXPECT_TRUE(cp.pointsavedtext->active_self() && cp.cpsound->active_self() && cp.NExtcp->active_self());
  r.w->time().set_time_scale(0.001f);  // real time: the pause does not hold it up
  // At this scale only 0.00025 s of game time pass, so a delay counted in game time would still be
  // pending. The text, the sound and the checkpoint go; the next checkpoint stays.
  r.w.run_for(0.25);
  EXPECT_FALSE(cp.pointsavedtext->active_self());
  EXPECT_FALSE(cp.cpsound->active_self());
  EXPECT_FALSE(cpo.active_self());
  EXPECT_TRUE(cp.NExtcp->active_self());
}

TEST(EndCamera, SwitchesToTheEndingCamera) {
  CarRig r;
  auto& e = r.w->create_object("end").add_component<game::endpartiii>();
  e.rcccam = r.w->create_object("rcccam").ref();
  e.endingcam = r.hidden("endingcam");
  // A collider without the car's tag must leave the cameras alone.
  e.on_trigger_enter(r.zone("Untagged"));
  EXPECT_TRUE(e.rcccam->active_self());
  e.on_trigger_enter(car_collider(r));
  EXPECT_FALSE(e.rcccam->active_self());
  EXPECT_TRUE(e.endingcam->active_self());
}

TEST(WalkUpZone, InteractionButtonTakesOverFromTheStick) {
  TestWorld w;
  game::register_types();
  auto& hero = w->create_object("hero");
  auto& input = hero.add_component<game::ThirdPersonInput>();
  auto& stick = w->create_object("stick").add_component<platform::Joystick>();
  input.LeftJoystick = engine::Ref<platform::Joystick>(&stick);
  // The zone is given no stick of its own and reaches it through this static reference, so it must
  // be set before the trigger is entered.
  game::ThirdPersonInput::inst = engine::Ref<game::ThirdPersonInput>(&input);

  auto& npc = w->create_object("npc");
  auto& rb = npc.add_component<engine::Rigidbody>();
  auto& anim = npc.add_component<engine::Animator>();
  anim.add_state({"Walk", 1, true, {}});
  anim.add_state({"Krell_idle", 1, true, {}});
  // It starts in Walk, so that a change to Krell_idle can only come from the trigger.
  anim.default_state = "Walk";
  auto& zone = npc.add_component<game::chk_triggers>();
  auto mk = [&](const char* n, bool on) {
    auto& o = w->create_object(n);
    o.set_active(on);
    return o.ref();
  };
  zone.Interact = mk("Interact", false);
  zone.jump = mk("jump", true);
  zone.followarrow = mk("followarrow", false);
  zone.fade = mk("fade", false);
  auto& pick = w->create_object("pick");
  pick.set_tag("PickCollider");
  auto& pick_collider = pick.add_component<engine::SphereCollider>();
  w.frames(1);

  zone.on_trigger_enter(pick_collider);
  EXPECT_TRUE(zone.Interact->active_self());
  EXPECT_FALSE(stick.game_object().active_self());
  EXPECT_FALSE(zone.jump->active_self());
  EXPECT_EQ(rb.constraints(), engine::kFreezeAll);
  EXPECT_EQ(anim.current_state(), "Krell_idle");

  // Leaving undoes the interface part: the button goes, and the stick and the jump button return.
  zone.on_trigger_exit(pick_collider);
  EXPECT_FALSE(zone.Interact->active_self());
  EXPECT_TRUE(stick.game_object().active_self());
  EXPECT_TRUE(zone.jump->active_self());

  // Two delays start together: the fade is gone by 0.6 s, while the arrow stays and is gone by 5.1
  // s.
  zone.go_in();
  EXPECT_TRUE(zone.followarrow->active_self());
  EXPECT_TRUE(zone.fade->active_self());
  EXPECT_FALSE(pick.active_self());
  w.run_for(0.6);
  EXPECT_FALSE(zone.fade->active_self());
  EXPECT_TRUE(zone.followarrow->active_self());
  w.run_for(4.5);
  EXPECT_FALSE(zone.followarrow->active_self());
}

}  // namespace
