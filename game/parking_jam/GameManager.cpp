/*
 * Carries one puzzle round from building the level to its end. start settles the level number and
 * makes the level, update recounts the cars each frame, and an empty park leads to GameWin.
 * isActive is true while the round is held by a pause or after a win or failure, and it keeps
 * update from declaring a win. The selected and unlocked levels live in static fields of
 * JamParkLevelSelecion, so they outlast this object; the "Level" pref stores progress.
 */
#include "game/parking_jam/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/quat.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AnalyticsGate.h"
#include "game/parking_jam/JamParkLevelSelecion.h"
#include "platform/effects/ColorGrading.h"

namespace game {
namespace {

constexpr int kLastUnlock = 8;         // "Level" grows up to 9: ten levels open
constexpr float kReactionHeight = 1;  // above the car's position

}  // namespace

void GameManager::awake() { instance = engine::Ref<GameManager>(this); }

int GameManager::playable_level(int selected, int level_count) {
  // std::clamp needs a lower bound no greater than the upper one, so an empty list is answered
  // first. With ten levels, 0 gives 1 and 12 gives 10.
  if (level_count < 1) return 1;
  return std::clamp(selected, 1, level_count);
}

void GameManager::start() {
  isActive = false;
  count_cars();
  const int count = static_cast<int>(Levels.size());
  if (isTestMode) CurrentLevel = playable_level(TestLevelNumber, count);
  else {
    // A new player's list presets level 0, and a list longer than the build's levels
    // could select past the end: both play a level that exists.
    CurrentLevel = playable_level(JamParkLevelSelecion::selectedLevel, count);
    // The corrected number is written back because the event names and the step to the next level
    // both read selectedLevel.
    JamParkLevelSelecion::selectedLevel = CurrentLevel;
  }
  // With no levels this is a null pointer rather than an index into an empty list, and the error
  // below is logged.
  const engine::TemplatePtr& t = count > 0 ? Levels[static_cast<std::size_t>(CurrentLevel - 1)] : nullptr;
  if (t) level = world().instantiate(*t).ref();
  else engine::console().error("GameManager: no level template for level " + std::to_string(CurrentLevel));
  if (auto* text = LevelIndicator.get()) text->set_text("LEVEL : " + std::to_string(CurrentLevel));
  send("_Started");
}

// Counting by tag each frame means a car that leaves the scene needs to notify nobody.
void GameManager::count_cars() { TotalCars = static_cast<int>(world().find_all_with_tag("Player").size()); }

void GameManager::update() {
  count_cars();
  // Without a level there is nothing to empty: a missing template must not count as a win.
  if (TotalCars == 0 && !isActive && level.get()) GameWin();
}

void GameManager::send(const char* suffix) {
  AnalyticsGate::Send(world(), "ParkingJam_Level_" + std::to_string(JamParkLevelSelecion::selectedLevel) + suffix);
}

void GameManager::show_panel(engine::GameObject* panel) {
  if (panel) panel->set_active(true);
  if (auto* ui = GameUI.get()) ui->set_active(false);
}

void GameManager::play_stars() {
  engine::GameObject* s = Stars.get();
  if (!s) return;
  s->set_active(false);  // from the start again
  s->set_active(true);
}

// isActive is set first, so the next update cannot report the same win again.
void GameManager::GameWin() {
  isActive = true;
  show_panel(WinUI.get());
  play_stars();
  // Sent before selectedLevel moves on below, because the event name is built from it.
  send("_Completed");
  engine::PrefsStore& prefs = world().prefs();
  int stored = prefs.get_int("Level", 0);
  int& unlocked = JamParkLevelSelecion::UnlockedLevel;
  // Both counters rise together: with 3 stored and 3 unlocked, each becomes 4. A stored 8 still
  // becomes 9, but a stored 9 fails the first test and neither changes.
  if (stored <= kLastUnlock && stored >= unlocked) {
    prefs.set_int("Level", stored + 1);
    unlocked += 1;
  }
  int& selected = JamParkLevelSelecion::selectedLevel;
  engine::console().log("selected " + std::to_string(selected) + "unlocked " + std::to_string(unlocked));
  // Compared after the unlock above, so a level opened by this win can be selected at once.
  if (unlocked >= selected) selected += 1;
}

void GameManager::GameFailed() {
  isActive = true;
  show_panel(FailUI.get());
  if (engine::GameObject* cam = Cam.get())
    if (auto* grading = cam->get_component<platform::ColorGrading>()) grading->set_enabled(true);
  play_stars();
  send("_Failed");
}

// Holds the win check through isActive and stops scaled time; passing false reverses both.
void GameManager::Pause(bool pause) {
  isActive = pause;
  if (auto* p = PauseUI.get()) p->set_active(pause);
  if (auto* ui = GameUI.get()) ui->set_active(!pause);
  world().time().set_time_scale(pause ? 0.f : 1.f);
}

// Undoes the 0 that Pause sets, in case the player leaves while the game is paused.
void GameManager::leave_through(engine::GameObject* loading) {
  if (loading) loading->set_active(true);
  world().time().set_time_scale(1);
}

void GameManager::LoadMenu() {
  leave_through(LoadingMenu.get());
  send("_Home");
}

void GameManager::RetryLevel() {
  JamParkLevelSelecion::selectedLevel -= 1;
  leave_through(LoadingRestart.get());
}

void GameManager::NextLevel() { leave_through(LoadingRestart.get()); }

// Places one random picture above the car, upright in the world. It hangs under the car's first
// child, or under the car itself when there is none. An empty list or an empty entry shows
// nothing.
void GameManager::react(const std::vector<engine::TemplatePtr>& pictures, engine::GameObject& car) {
  if (pictures.empty()) return;
  // The upper bound is exclusive, so the pick is always a valid index.
  int pick = world().random().range_exclusive(0, static_cast<int>(pictures.size()));
  const engine::TemplatePtr& t = pictures[static_cast<std::size_t>(pick)];
  if (!t) return;
  engine::GameObject* parent = car.child(0) ? car.child(0) : &car;
  world().instantiate(*t, car.transform().position() + engine::Vec3::up() * kReactionHeight, engine::Quat::identity(),
                      parent);
}

void GameManager::HappyReaction(engine::GameObject& car) { react(HappyEmojies, car); }
void GameManager::SadReaction(engine::GameObject& car) { react(SadEmojies, car); }

void GameManager::reflect(engine::TypeBuilder<GameManager>& t) {
  t.instance("instance", &GameManager::instance)
      .field("isTestMode", &GameManager::isTestMode)
      .field("TestLevelNumber", &GameManager::TestLevelNumber)
      .field("TotalCars", &GameManager::TotalCars)
      .field("CurrentLevel", &GameManager::CurrentLevel)
      .field("Levels", &GameManager::Levels)
      .field("isActive", &GameManager::isActive)
      .field("WinUI", &GameManager::WinUI)
      .field("FailUI", &GameManager::FailUI)
      .field("PauseUI", &GameManager::PauseUI)
      .field("GameUI", &GameManager::GameUI)
      .field("LoadingMenu", &GameManager::LoadingMenu)
      .field("LoadingRestart", &GameManager::LoadingRestart)
      .field("Cam", &GameManager::Cam)
      .field("Stars", &GameManager::Stars)
      .field("LevelIndicator", &GameManager::LevelIndicator)
      .field("HappyEmojies", &GameManager::HappyEmojies)
      .field("SadEmojies", &GameManager::SadEmojies)
      .field("level", &GameManager::level)
      .op("GameWin", &GameManager::GameWin)
      .op("GameFailed", &GameManager::GameFailed)
      .op("Pause", &GameManager::Pause)
      .op("LoadMenu", &GameManager::LoadMenu)
      .op("RetryLevel", &GameManager::RetryLevel)
      .op("NextLevel", &GameManager::NextLevel);
}

}  // namespace game
