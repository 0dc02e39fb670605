// "GamePlay" as a bicycle level, as built: the level start and hand-over, the rider's
// pick-ups, stunts and landing blend, pause, putting the rider back and the fall into
// a fail zone.
#include <gtest/gtest.h>

#include <string>

#include "content/build_list.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/store/prefs_store.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/bicycle_levels/Player.h"
#include "game/bicycle_levels/SetRotationOnLanding2.h"
#include "game/bicycle_levels/road_layer.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/GamePlayUI.h"
#include "platform/bicycle/BicycleController.h"
#include "support/test_world.h"

using engine::Vec3;
using game::CicleGameManager;
using testing_support::TestWorld;

namespace {

// Loads GamePlay in bicycle mode and keeps plain pointers to the controller, rider, bicycle and
// player. Each test calls load first, because the pointers are null until then. After loading an
// unknown rider they stay null, except for the controller.
struct CyclePlay : ::testing::Test {
  void load(int level = 0, int rider_index = 0) {
    content::register_types();
    // The settings are written before the scene loads, because the level and the rider are chosen
    // from them at the start.
    w.prefs().set_int("cyclemode", 1);
    w.prefs().set_int("modeset", 0);
    w.prefs().set_int("level_number1", level);
    w.prefs().set_int("MNum", rider_index);
    // Counts left over from an earlier level.
    w.prefs().set_int("coins", 70);
    // Values other than zero, so that a test can tell a real reset from counts that were never
    // set.
    w.prefs().set_int("star", 2);
    w->set_build_list(content::build_list());
    w->load_scene_now(w->build_index_of("GamePlay"));
    w.frames(2);
    m = CicleGameManager::instance.get();
    ASSERT_NE(m, nullptr);
    rider = m->active_rider();
    bike = m->active_bicycle();
    // An index without a rider leaves player null; touch must not be used then, as it calls the
    // player directly.
    player = rider ? rider->get_component<game::Player>() : nullptr;
  }
  // Something tagged `tag` enters the rider's trigger volume.
  engine::GameObject& touch(const std::string& tag, Vec3 at = {0, 1, 50}) {
    engine::GameObject& o = w->create_object(tag + "Thing");
    o.set_tag(tag);
    o.transform().set_position(at);
    auto& c = o.add_component<engine::BoxCollider>();
    c.is_trigger = true;
    // Calls the handler directly, with no physics step, so the effect can be checked at once and
    // the position of the object need not meet the rider.
    player->on_trigger_enter(c);
    return o;
  }
  // A missing label gives a text that no expected value matches, so the test fails with a readable
  // message instead of crashing.
  std::string text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "(none)"; }
  // Asks for the whole hierarchy, so a panel that is switched on under a hidden parent does not
  // count as shown.
  bool shown(const engine::Ref<engine::GameObject>& o) const { return o && o->active_in_hierarchy(); }
  // The hand-over: the cut scene (3 s), then 2.5 s to the riding camera.
  void hand_over() { w.run_for(6); }

  TestWorld w;
  CicleGameManager* m = nullptr;
  engine::GameObject* rider = nullptr;
  platform::BicycleController* bike = nullptr;
  game::Player* player = nullptr;
};

TEST_F(CyclePlay, EveryReferenceOfTheControllerIsSetAndNoCarLevelIsBuilt) {
  load();
  EXPECT_EQ(game::GamePlayUI::inst.get(), nullptr);
  const engine::TypeInfo* t = engine::Registry::global().find("CicleGameManager");
  ASSERT_NE(t, nullptr);
  for (const engine::FieldInfo& f : t->fields) {
    // Only references held by the instance matter here; plain values and static fields are passed
    // over.
    if (!f.is_reference() || f.is_static) continue;
    SCOPED_TRACE(f.name);
    // A list of references with no entries fails here, as the loop below would pass it without
    // looking at anything.
    EXPECT_GT(f.count(m), 0u);
    // The levels list is excused from this check and gets its own below.
    for (std::size_t i = 0; i < f.count(m); ++i) EXPECT_TRUE(f.target(m, i) || f.name == "levels") << i;
  }
  EXPECT_EQ(m->levels.size(), 10u);
  for (std::size_t i = 0; i < m->levels.size(); ++i) EXPECT_TRUE(m->levels[i]) << "bicycle level " << i + 1;
}

TEST_F(CyclePlay, TheLevelStartsWithTheChosenRiderAtTheStartAndFreshCounts) {
  // Rider 1 is chosen rather than 0, so falling back to the first rider would be noticed.
  load(0, 1);
  ASSERT_NE(rider, nullptr);
  EXPECT_EQ(m->CycleIndex, 1);
  EXPECT_TRUE(rider->active_in_hierarchy());
  EXPECT_FALSE(m->CyclePlayer[0]->active_self());
  EXPECT_EQ(rider->parent(), w->find("Car Pos"));
  EXPECT_EQ(m->CycleCamera->target.get(), rider);
  EXPECT_EQ(m->levels_handler->children().size(), 1u) << "the level is built";
  // The checkpoint marker sits on the level's start point.
  EXPECT_TRUE(engine::near(m->dummy->transform().position(), {0, 1, 0}, 0.01f));
  EXPECT_EQ(text(m->lives_txt), "2");
  // The stored level index counts from 0, the display from 1.
  EXPECT_EQ(text(m->LevelNoTxt), "1");
  EXPECT_EQ(w.prefs().get_int("coins"), 0);
  EXPECT_EQ(w.prefs().get_int("star"), 0);
  EXPECT_EQ(text(m->coins), "0");
}

TEST_F(CyclePlay, AnUnknownRiderOrLevelBuildsNoneOfItAndNothingBreaks) {
  // Both indices lie outside their lists; there are ten levels, for instance.
  load(40, 99);
  EXPECT_EQ(rider, nullptr);
  EXPECT_TRUE(m->levels_handler->children().empty());
  hand_over();
  // These run with no rider in the scene, so each must cope with a null one, and finishing must
  // still lead to the panel.
  m->Reset();
  m->Resetorg();
  m->FinishLevel();
  w.run_for(4);
  EXPECT_TRUE(shown(m->CompletePanel));
}

TEST_F(CyclePlay, TheCutSceneHandsTheBicycleOverAndTheStuntMusicPlays) {
  load();
  ASSERT_NE(bike, nullptr);
  EXPECT_FALSE(bike->enabled()) << "no riding during the cut scene";
  EXPECT_FALSE(m->stuntsound->active_self()) << "the cut scene silences the music";
  // Just past the 3 s cut scene: the bicycle is enabled, but the player has no control and the
  // riding camera is still off.
  w.run_for(3.2);
  EXPECT_TRUE(bike->enabled());
  EXPECT_FALSE(bike->activeControl);
  EXPECT_FALSE(m->CycleCamera->game_object().active_self());
  // Now at 5.7 s, past the 3 + 2.5 = 5.5 s at which control and the riding camera arrive.
  w.run_for(2.5);
  EXPECT_TRUE(bike->activeControl);
  EXPECT_TRUE(m->CycleCamera->game_object().active_self());
  EXPECT_TRUE(shown(m->StartButton));
  EXPECT_TRUE(m->stuntsound->get_component<engine::AudioSource>()->is_playing());
  EXPECT_FALSE(m->deadlysound->get_component<engine::AudioSource>()->is_playing());
}

TEST_F(CyclePlay, PickUpsCountInTheStoreAndShowOnTheDisplay) {
  load();
  // The load has reset the 70 old coins to 0, so ten pick-ups ending at 100 mean 10 for each.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(touch("coin").active_self()) << "the coin is gone";
  EXPECT_EQ(w.prefs().get_int("coins"), 100);
  EXPECT_EQ(text(m->coins), "100");
  EXPECT_EQ(text(m->coinsfinal), "100");

  const engine::Ref<engine::GameObject>* lit[3] = {&m->startani1, &m->startani2, &m->startani3};
  const engine::Ref<engine::GameObject>* glow[3] = {&m->startanicom1, &m->startanicom2, &m->startanicom3};
  // Runs one star further than there are lights: with n = 2 the first two are lit, and with n = 4
  // the count goes on while the three lights stay on.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("star " + std::to_string(n));
    touch("star");
    EXPECT_EQ(w.prefs().get_int("star"), n);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*lit[i])->active_self(), i < n) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*glow[i])->active_self(), i < n) << i;
  }

  touch("lifeheart");
  // A heart adds one to the two lives the level starts with.
  EXPECT_EQ(m->lifes_int, 3);
  EXPECT_EQ(text(m->lives_txt), "3");

  engine::GameObject& cp = touch("checkpoint", {2, 1.5f, 80});
  // The checkpoint moves the marker that Reset later puts the rider back to.
  EXPECT_TRUE(engine::near(m->dummy->transform().position(), {2, 1.5f, 80}, 0.001f));
  EXPECT_FALSE(cp.active_self());
  // A tag of no pick-up does nothing.
  touch("Hurdle");
  EXPECT_EQ(w.prefs().get_int("coins"), 100);
}

TEST_F(CyclePlay, TheFinishShowsTheCompletionPanelASecondLater) {
  load();
  hand_over();
  touch("Finish");
  EXPECT_TRUE(shown(m->ParticlesOnFinish));
  EXPECT_FALSE(m->CycleCamera->target) << "the camera stops following";
  // 0.9 s and then 1.1 s after the finish enclose the one-second delay.
  w.run_for(0.9);
  EXPECT_FALSE(shown(m->CompletePanel));
  w.run_for(0.2);
  EXPECT_TRUE(shown(m->CompletePanel));
  EXPECT_FALSE(rider->active_self());
  // By 3.1 s after the finish the particles have been switched off again.
  w.run_for(2);
  EXPECT_FALSE(m->ParticlesOnFinish->active_self());
}

TEST_F(CyclePlay, AFreeStyleStuntSlowsTheGameForTwoSecondsOfGameTime) {
  load();
  hand_over();
  touch("FreeStyleAnimObj");
  EXPECT_FLOAT_EQ(w->time().time_scale(), 0.4f);
  EXPECT_FALSE(player->Cyclist->active_self());
  // The test does not fix which stunt model is picked, so it counts the visible ones and then
  // checks that the visible one is the model at AnimPlayerIndex.
  int shown_models = 0;
  for (auto& model : player->FreeStyleAnimPlayer) shown_models += model->active_self() ? 1 : 0;
  EXPECT_EQ(shown_models, 1);
  EXPECT_TRUE(player->FreeStyleAnimPlayer[static_cast<std::size_t>(player->AnimPlayerIndex)]->active_self());
  EXPECT_FALSE(m->CutSceneCamera->active_self());
  w.run_for(4.9);  // 1.96 s of game time
  EXPECT_FLOAT_EQ(w->time().time_scale(), 0.4f);
  // 5.1 s of real time at 0.4 is 2.04 s of game time, just past the two seconds. run_for counts
  // real time, so the stunt takes 5 s to watch.
  w.run_for(0.2);
  EXPECT_FLOAT_EQ(w->time().time_scale(), 1);
  EXPECT_TRUE(player->Cyclist->active_self());
  for (auto& model : player->FreeStyleAnimPlayer) EXPECT_FALSE(model->active_self());
  EXPECT_TRUE(m->CutSceneCamera->active_self());
}

TEST_F(CyclePlay, PausedTheGameCreepsOnAtAThousandth) {
  load();
  hand_over();
  m->OnPause();
  // The scale is small but not zero, so waits in game time still move on, by one second for every
  // 1000 real ones.
  EXPECT_FLOAT_EQ(w->time().time_scale(), 0.001f);
  EXPECT_FALSE(m->CycleControls->active_self());
  m->OnResume();
  EXPECT_FLOAT_EQ(w->time().time_scale(), 1);
  EXPECT_TRUE(m->CycleControls->active_self());
  EXPECT_FALSE(m->PausePanel->active_self());
}

TEST_F(CyclePlay, ResetAndResetorgPutTheRiderBackFrozenAndFreeItAFifthOfASecondLater) {
  load();
  hand_over();
  struct Case {
    const char* op;
    engine::GameObject* marker;
    // Height added to the marker: with the marker at y = 5, Reset puts the rider at 4.3 and
    // Resetorg at 6.
    float lift;
  } cases[] = {{"Reset", m->dummy.get(), -0.7f}, {"Resetorg", m->dummypnt4reset.get(), 1.0f}};
  auto* body = rider->get_component<engine::Rigidbody>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    c.marker->transform().set_position({3, 5, 40});
    // A speed other than zero, so that the check below shows it was cleared.
    bike->speed = 9;
    // Both methods are called by name through the registry, which lets one loop cover them; the
    // empty string means that the call reported no error.
    ASSERT_EQ(engine::Registry::global().call(*m, c.op), "");
    EXPECT_TRUE(engine::near(rider->transform().position(), {3, 5 + c.lift, 40}, 0.001f));
    EXPECT_TRUE(body->is_kinematic());
    EXPECT_EQ(bike->speed, 0);
    // 0.15 s and then 0.25 s after the call enclose the 0.2 s for which the body is frozen.
    w.run_for(0.15);
    EXPECT_TRUE(body->is_kinematic());
    w.run_for(0.1);
    EXPECT_FALSE(body->is_kinematic());
  }
}

TEST_F(CyclePlay, AFallIntoAFailZoneSpendsALifeUntilNoneIsLeft) {
  load();
  hand_over();
  w.run_for(0.6);  // the fail zones have taken the controller's panels
  auto* zone = w->find("FallFloor");
  ASSERT_NE(zone, nullptr);
  auto* fail = zone->get_component<game::GCFailScript>();
  auto& rider_collider = *rider->get_component<engine::Collider>();
  // Each round sets the lives, falls once and expects one fewer. No time runs between the falls,
  // because the trigger is called directly.
  for (int lives : {2, 1}) {
    SCOPED_TRACE(lives);
    m->lifes_int = lives;
    fail->on_trigger_enter(rider_collider);
    EXPECT_EQ(m->lifes_int, lives - 1);
    EXPECT_EQ(text(m->lives_txt), std::to_string(lives - 1));
    // One unit above the second marker, the same place that Resetorg uses.
    Vec3 back = m->dummypnt4reset->transform().position() + Vec3{0, 1, 0};
    EXPECT_TRUE(engine::near(rider->transform().position(), back, 0.001f));
    EXPECT_TRUE(w.logged("nameTrigger" + rider->name()));
  }
  // The fall with no life left: the count stays at 0 instead of going to -1, and the fail panel
  // follows shortly after rather than at once.
  fail->on_trigger_enter(rider_collider);
  EXPECT_FALSE(shown(m->FailPanel));
  w.run_for(0.15);
  EXPECT_TRUE(shown(m->FailPanel));
  EXPECT_EQ(m->lifes_int, 0);
}

TEST_F(CyclePlay, PedallingFollowsTheBicycleAtOneAndAHalfTimesItsSpeedRatio) {
  load();
  hand_over();
  auto* crank = player->CrankAnim.get();
  // The pedals stand still until CrankAnimOn, even after the hand-over.
  EXPECT_EQ(crank->speed, 0);
  m->CrankAnimOn();
  EXPECT_TRUE(crank->get_bool("IsMoving"));
  bike->hold(platform::DriveControl::Gas, 1);
  w.run_for(1);
  const float ratio = bike->speed / bike->forward_speed_limit;
  // Makes sure the bicycle has really picked up speed; at a ratio near 0 the next check would pass
  // with pedals that never turn.
  EXPECT_GT(ratio, 0.2f);
  // At a ratio of 0.4, for example, the pedals would play at 0.6.
  EXPECT_NEAR(crank->speed, ratio * 1.5f, 0.05f);
  EXPECT_FLOAT_EQ(player->speed, bike->speed_ratio());
  m->CrankAnimOff();
  EXPECT_EQ(crank->speed, 0);
  EXPECT_FALSE(crank->get_bool("IsMoving"));
}

TEST_F(CyclePlay, TheLandingBlendArmsHighAboveTheRoadAndEasesTheRiderForASecond) {
  load();
  // A flat road of our own, far from the level, turned 30 degrees.
  engine::GameObject& road = w->create_object("TestRoad");
  road.set_layer(game::kRoadLayer);
  // The box is 0.5 thick and centred at -0.25, so its top lies at y = 0 and the rider's y is the
  // height above the road.
  road.transform().set_position({500, -0.25f, 0});
  road.transform().set_euler_angles({0, 30, 0});
  road.add_component<engine::BoxCollider>().size = {40, 0.5f, 40};
  auto* blend = rider->get_component<game::SetRotationOnLanding2>();
  // Kinematic, so gravity does not pull the rider down and the heights stay as they are set.
  rider->get_component<engine::Rigidbody>()->set_kinematic(true);
  rider->transform().set_position_and_rotation({500, 12, 0}, engine::Quat::identity());
  // Cleared first, so that the next frame shows the blend arming by itself.
  blend->DoRotateNow = false;
  w.frames(1);
  EXPECT_TRUE(blend->DoRotateNow) << "12 above the road: out of reach";
  rider->transform().set_position_and_rotation({500, 8, 0}, engine::Quat::identity());
  w.frames(1);
  // The rider starts unturned, so this angle is what one frame has turned. The road is at 30
  // degrees, far above the upper limit of 2, so a jump straight to it would fail.
  const float turned = engine::angle_between(rider->transform().rotation(), engine::Quat::identity());
  EXPECT_GT(turned, 0.1f) << "8 above: turning towards the road";
  EXPECT_LT(turned, 2.f) << "by a blend of frame time x rate, not at once";
  // 0.9 s and then 1.1 s after the first turning frame enclose the second for which the blend
  // lasts.
  w.run_for(0.9);
  EXPECT_TRUE(blend->DoRotateNow);
  w.run_for(0.2);
  EXPECT_FALSE(blend->DoRotateNow) << "disarmed a second after the road came within reach";
  const engine::Quat q = rider->transform().rotation();
  // The rider still hangs 8 above the road, so being within reach is not enough to turn it again.
  w.frames(5);
  EXPECT_TRUE(engine::near(rider->transform().rotation(), q)) << "no turning once disarmed";
}

}  // namespace
