// The "GamePlay" scene as built: every scene reference of the level controller is set,
// each car model carries what its components need, the driving buttons reach the game's
// operations, and the stored mode and level pick the level that is created.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/build_list.h"
#include "content/levels/level_template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/aircontrol.h"
#include "game/car_levels/player_Car.h"
#include "game/car_levels/rotationset.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"
#include "support/test_world.h"

using game::GamePlayUI;
using testing_support::TestWorld;

namespace {

struct GamePlayScene : ::testing::Test {
  void load(int mode, int level, int car = 0) {
    content::register_types();
    w.prefs().set_int("modeset", mode);
    w.prefs().set_int(mode == 0 ? "level_number1" : (mode == 1 ? "level_number" : "level_number2"), level);
    w.prefs().set_int("MNum", car);
    w->set_build_list(content::build_list());
    w->load_scene_now(w->build_index_of("GamePlay"));
    w.frames(2);
    ui = GamePlayUI::inst.get();
  }
  engine::GameObject* holder(int mode) const {
    return (mode == 0 ? ui->levels_handler : (mode == 1 ? ui->levelsdeadly_handler : ui->levels2_handler)).get();
  }

  TestWorld w;
  GamePlayUI* ui = nullptr;
};

TEST_F(GamePlayScene, EveryReferenceOfTheControllerIsSet) {
  load(0, 0);
  ASSERT_NE(ui, nullptr);
  const engine::TypeInfo* t = engine::Registry::global().find("GamePlayUI");
  ASSERT_NE(t, nullptr);
  int checked = 0;
  for (const engine::FieldInfo& f : t->fields) {
    if (!f.is_reference() || f.is_static) continue;
    SCOPED_TRACE(f.name);
    std::size_t n = f.count(ui);
    EXPECT_GT(n, 0u);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(f.target(ui, i), nullptr) << "entry " << i;
    // Named after the field, but for the run state, the camera rig's vehicle camera and
    // the camera that draws (the scene's "Main Camera").
    const bool own_name = f.name != "CycleCamera" && f.name != "CarControl" && f.name != "CarRotationSc" &&
                          f.name != "CarPlayer" && f.name != "DummyPos" && f.name != "BrainCamera";
    if (f.kind == engine::FieldKind::Ref && own_name && f.target(ui, 0)) {
      EXPECT_EQ(f.target(ui, 0)->name(), f.name);
    }
    ++checked;
  }
  EXPECT_GT(checked, 50);
  EXPECT_EQ(ui->CarModle.size(), 19u);
  EXPECT_EQ(ui->carHit.size(), 19u);
  EXPECT_EQ(ui->levels.size(), 21u);
  EXPECT_EQ(ui->levelsdeadly.size(), 21u);
  EXPECT_EQ(ui->levels2.size(), 16u);
  // Every level button of the menu has its track.
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_TRUE(ui->levels[i]) << i;
    EXPECT_TRUE(ui->levelsdeadly[i]) << i;
    if (i < 16) {
      EXPECT_TRUE(ui->levels2[i]) << i;
    }
  }
  for (const char* name : {"Car Pos", "ScoreSystem", "FailSystem", "ani cams", "Sounds/COUNT 3", "Sounds/COUNT 2",
                           "Sounds/COUNT 1", "DanceStage/dancepos", "aircontrol", "Sounds/RaceSound", "Sounds/COUNT GO"})
    EXPECT_NE(ui->game_object().find_child(name), nullptr) << name;
  EXPECT_NE(w->find_with_tag("spwan"), nullptr);
  EXPECT_NE(w->find_with_tag("dancepos"), nullptr);
}

// What the car's components look up on their car and around it.
TEST_F(GamePlayScene, EveryCarModelCarriesWhatItsComponentsNeed) {
  load(0, 0);
  ASSERT_NE(ui, nullptr);
  for (std::size_t i = 0; i < ui->CarModle.size(); ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* car = ui->CarModle[i].get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->active_self(), i == 0);  // only the stored car is shown
    EXPECT_TRUE(car->compare_tag("Player"));
    auto* body = car->get_component<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 1200);
    auto* box = car->get_component<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->is_trigger);
    auto* drive = car->get_component<platform::VehicleController>();
    ASSERT_NE(drive, nullptr);
    for (auto* wheel : {&drive->FrontLeftWheelCollider, &drive->FrontRightWheelCollider, &drive->RearLeftWheelCollider,
                        &drive->RearRightWheelCollider}) {
      ASSERT_TRUE(*wheel);
      EXPECT_EQ((*wheel)->game_object().parent(), car);
    }
    EXPECT_TRUE(drive->COM);
    EXPECT_TRUE(drive->gasButton && drive->brakeButton && drive->leftButton && drive->rightButton && drive->NOSButton);
    auto* track = car->get_component<game::rotationset>();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->DirectionDetector);
    EXPECT_TRUE(track->M_fill);
    auto* player = car->get_component<game::player_Car>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Player_Car_Camera && player->anicam && player->orgcam && player->cutscen && player->cutscen2);

    ASSERT_GT(car->child_count(), 0u);
    EXPECT_EQ(car->child(0)->name(), "Wreck");
    EXPECT_FALSE(car->child(0)->active_self());
    int flames = 0;
    for (auto& ch : car->children()) flames += ch->compare_tag("nitroparticle") ? 1 : 0;
    EXPECT_EQ(flames, 1);
    EXPECT_NE(car->find_child("DirectionDetector"), nullptr);
    EXPECT_EQ(ui->carHit[i]->parent(), car);
    EXPECT_NE(car->find_child("Body")->get_component<engine::MeshRenderer>(), nullptr);
  }
  // The controller took the shown car's parts, and the car sits at "Car Pos".
  EXPECT_TRUE(ui->CarControl && ui->CarRotationSc && ui->CarPlayer);
  engine::GameObject* pos = w->find("Car Pos");
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(ui->CarModle[0]->parent(), pos);
  // The camera rig: its first child's second child is the start view.
  ASSERT_TRUE(ui->CycleCamera);
  engine::GameObject& rig = ui->CycleCamera->game_object();
  ASSERT_GE(rig.child_count(), 1u);
  EXPECT_NE(rig.child(0)->child(1), nullptr);
  EXPECT_EQ(ui->CycleCamera->playerCar.get(), ui->CarModle[0].get());
}

TEST_F(GamePlayScene, TheStoredCarIsTheOneShownFollowedAndBoosted) {
  load(1, 0, 7);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->CarModle[7]->active_self());
  EXPECT_FALSE(ui->CarModle[0]->active_self());
  EXPECT_EQ(ui->CycleCamera->playerCar.get(), ui->CarModle[7].get());
  ASSERT_TRUE(game::aircontrol::ins);
  EXPECT_EQ(game::aircontrol::ins->Car.get(), ui->CarModle[7].get());
  EXPECT_TRUE(game::aircontrol::ins->carnitro);
}

struct Pick {
  int mode, level;
};
class GamePlayLevels : public GamePlayScene, public ::testing::WithParamInterface<Pick> {};

TEST_P(GamePlayLevels, TheStoredLevelIsCreatedUnderItsHolder) {
  const Pick p = GetParam();
  load(p.mode, p.level);
  ASSERT_NE(ui, nullptr);
  for (int m = 0; m < 3; ++m) {
    engine::GameObject* h = holder(m);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->child_count(), m == p.mode ? 1u : 0u) << m;
  }
  engine::GameObject* level = holder(p.mode)->child(0);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), content::levels::template_name(p.mode, p.level));
  // The start point of the level puts the checkpoint marker where the car starts.
  engine::Vec3 d = ui->dummy->transform().position() - engine::Vec3{0, 1, 0};
  EXPECT_LT(engine::dot(d, d), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, GamePlayLevels,
                         ::testing::Values(Pick{0, 0}, Pick{0, 1}, Pick{0, 2}, Pick{1, 0}, Pick{1, 1}, Pick{1, 2},
                                           Pick{2, 0}, Pick{2, 1}, Pick{2, 2}));

TEST_F(GamePlayScene, ALevelWithoutAFileCreatesNothingAndNothingBreaks) {
  // A stored level number past the last shipped level (an old or edited save).
  load(0, 21);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->levels_handler->child_count(), 0u);
  EXPECT_TRUE(ui->CarModle[0]->active_self());
}

// The driving buttons drive the car and reach the game's operations.
TEST_F(GamePlayScene, TheDrivingButtonsReachTheGamesOperations) {
  load(0, 0);
  ASSERT_NE(ui, nullptr);
  auto* nitro = ui->Nos->get_component<platform::DriveButton>();
  ASSERT_NE(nitro, nullptr);
  ASSERT_TRUE(nitro->press());
  w.frames(1);
  ASSERT_TRUE(game::aircontrol::ins);
  EXPECT_TRUE(game::aircontrol::ins->boost);
  EXPECT_TRUE(ui->nitrospeedefct->active_self());  // the nitro button's flame
  ASSERT_TRUE(nitro->release());
  w.frames(1);
  EXPECT_FALSE(game::aircontrol::ins->boost);

  auto* brake = w->find("GamePlay/Canvas/rcc_canvas/rcc_btns/brake")->get_component<platform::DriveButton>();
  ASSERT_TRUE(brake->press());
  w.frames(1);
  EXPECT_TRUE(game::aircontrol::ins->brake);
  brake->release();
  w.frames(1);
  EXPECT_FALSE(game::aircontrol::ins->brake);

  // The pause and resume controls.
  w->find("GamePlay/Canvas/rcc_canvas/RcPanel/pause")->get_component<engine::Button>()->click();
  w.frames(1);
  EXPECT_TRUE(ui->PausePanel->active_self());
  EXPECT_FLOAT_EQ(w->time().time_scale(), 0.001f);
  w->find("GamePlay/Canvas/PausePanel/resume")->get_component<engine::Button>()->click();
  w.frames(1);
  EXPECT_FALSE(ui->PausePanel->active_self());
  EXPECT_FLOAT_EQ(w->time().time_scale(), 1);
}

}  // namespace

namespace {

// The celebration goes to the dance stage, unless the level brings its own spot.
TEST_F(GamePlayScene, ALevelsOwnDanceSpotComesBeforeTheStages) {
  load(2, 2);
  ASSERT_NE(ui, nullptr);
  engine::GameObject* spot = w->find_with_tag("dancepos");
  ASSERT_NE(spot, nullptr);
  EXPECT_TRUE(spot->is_child_of(*ui->levels2_handler.get()));
}

TEST_F(GamePlayScene, WithoutItsOwnSpotTheCelebrationUsesTheStage) {
  load(0, 0);
  ASSERT_NE(ui, nullptr);
  engine::GameObject* spot = w->find_with_tag("dancepos");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->parent()->name(), "DanceStage");
}

}  // namespace
