// The buttons of the bicycle level run: pause and resume, restart, home, next after a
// win, and the failure event; and the component's names for the scene and scripts.
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AnalyticsGate.h"
#include "game/bicycle_levels/CicleGameManager.h"
#include "game/bicycle_levels/bicycle_progress.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {

// Not 0: game-time steps keep creeping on behind the pause panel.
constexpr float kPausedTimeScale = 0.001f;

// Gives bicycle_progress a way to write lines while the choice of the console stays here.
bicycle_progress::Say to_log() {
  return [](const std::string& line) { engine::console().log(line); };
}

// Holds the world by reference, so the returned function must not be kept longer than the world
// lives.
bicycle_progress::Say to_gate(engine::World& w) {
  return [&w](const std::string& event) { AnalyticsGate::Send(w, event); };
}

}  // namespace

// Hides the controls and slows time; PausePanel is not touched here. At this scale ten real
// seconds move game time on by about a hundredth of a second.
void CicleGameManager::OnPause() {
  show(CycleControls, false);
  world().time().set_time_scale(kPausedTimeScale);
}

void CicleGameManager::OnResume() {
  show(CycleControls, true);
  show(PausePanel, false);
  // Sets normal speed outright, as start does, so an earlier scale is not restored.
  world().time().set_time_scale(1);
  // Chooses the track from modeset again, starts it and stops the other one.
  music_by_mode();
}

void CicleGameManager::CycleControlsOff() { show(CycleControls, false); }

// world() is still used after load_scene, so this order relies on the component and its world
// staying usable until the method returns.
void CicleGameManager::OnRestart() {
  world().load_scene("GamePlay");
  bicycle_progress::report_retry(world().prefs(), to_log(), to_gate(world()));
}

void CicleGameManager::OnHome() { world().load_scene("MainMenu"); }

// The win is stored first because scene_after_win reads the same preferences; the other way round,
// the scene would be chosen from the progress before this win.
void CicleGameManager::OnNext() {
  bicycle_progress::store_win(world().prefs(), to_log(), to_gate(world()));
  world().load_scene(bicycle_progress::scene_after_win(world().prefs()));
}

// Each mode keeps its level in its own preference, and a modeset other than 0 or 1 sends nothing.
// The stored number is sent as it is: the level shown as 8 is stored as 7 and gives
// "Fail_Level_7". Both modes use the same prefix, so the event does not tell them apart.
void CicleGameManager::FB_fail() {
  auto& prefs = world().prefs();
  switch (prefs.get_int("modeset")) {
    case 0: AnalyticsGate::Send(world(), "Fail_Level_" + std::to_string(prefs.get_int("level_number1"))); return;
    case 1: AnalyticsGate::Send(world(), "Fail_Level_" + std::to_string(prefs.get_int("level_number"))); return;
    default: return;
  }
}

// Scenes and scripts depend on these strings, so a C++ member can be renamed freely only while its
// string stays. CarOn and put_back also pass operation names to invoke as text; check those when
// changing one.
void CicleGameManager::reflect(engine::TypeBuilder<CicleGameManager>& t) {
  using C = CicleGameManager;
  // Registers the static reference that awake fills and on_destroy clears, so there is nothing to
  // reach through it before awake.
  t.instance("instance", &C::instance);
  t.field("IsTestMode", &C::IsTestMode).field("TestLevelNum", &C::TestLevelNum).field("lifes_int", &C::lifes_int);
  t.field("CycleCamera", &C::CycleCamera).field("CutSceneCamera", &C::CutSceneCamera);
  t.field("levels_handler", &C::levels_handler).field("levels", &C::levels).field("CyclePlayer", &C::CyclePlayer);
  // Run state is exposed too, but start overwrites CycleIndex and DummyPos whatever the scene has
  // set. Num is replaced only when modeset is 0.
  t.field("CycleIndex", &C::CycleIndex).field("Num", &C::Num).field("DummyPos", &C::DummyPos);
  t.field("deadlysound", &C::deadlysound).field("stuntsound", &C::stuntsound);
  t.field("dummy", &C::dummy).field("dummypnt4reset", &C::dummypnt4reset);
  t.field("lives_txt", &C::lives_txt).field("coins", &C::coins).field("coinsfinal", &C::coinsfinal);
  t.field("LevelNoTxt", &C::LevelNoTxt);
  t.field("coinsound", &C::coinsound).field("starsound", &C::starsound).field("CheckPointS", &C::CheckPointS);
  t.field("StartButton", &C::StartButton).field("CycleControls", &C::CycleControls);
  t.field("PausePanel", &C::PausePanel).field("CompletePanel", &C::CompletePanel).field("FailPanel", &C::FailPanel);
  t.field("FadeCanvas", &C::FadeCanvas).field("ParticlesOnFinish", &C::ParticlesOnFinish);
  t.field("startani1", &C::startani1).field("startani2", &C::startani2).field("startani3", &C::startani3);
  t.field("startanicom1", &C::startanicom1).field("startanicom2", &C::startanicom2);
  t.field("startanicom3", &C::startanicom3);
  t.op("careerlevles", &C::careerlevles).op("CarOn", &C::CarOn).op("CameraOn", &C::CameraOn);
  t.op("OnPause", &C::OnPause).op("OnResume", &C::OnResume).op("OnRestart", &C::OnRestart);
  t.op("OnHome", &C::OnHome).op("OnNext", &C::OnNext).op("Reset", &C::Reset).op("Resetorg", &C::Resetorg);
  t.op("carunlock", &C::carunlock).op("cycleunlock", &C::cycleunlock);
  t.op("CycleControlsOff", &C::CycleControlsOff).op("cointextupdate", &C::cointextupdate);
  t.op("FinishLevel", &C::FinishLevel).op("FB_fail", &C::FB_fail);
  t.op("CrankAnimOn", &C::CrankAnimOn).op("CrankAnimOff", &C::CrankAnimOff);
}

}  // namespace game
