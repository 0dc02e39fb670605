#pragma once
// The controller of the puzzle scene "Game": builds the selected level, counts the cars
// left every frame and wins when none is, shows the win, fail and pause panels, unlocks
// the next level, sends the level's analytics events, leaves through the loading panels
// and puts the happy and sad reactions above cars.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace game {

class GameManager : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  static inline engine::Ref<GameManager> instance;

  // ---- designer settings ----
  bool isTestMode = false;
  int TestLevelNumber = 1;

  // ---- scene references ----
  std::vector<engine::TemplatePtr> Levels;
  ObjRef WinUI, FailUI, PauseUI, GameUI;
  ObjRef LoadingMenu, LoadingRestart;
  ObjRef Cam;    // carries the colour-grading effect
  ObjRef Stars;  // the burst shown at a win and a failure
  engine::Ref<engine::Text> LevelIndicator;
  std::vector<engine::TemplatePtr> HappyEmojies, SadEmojies;

  // ---- run state ----
  int TotalCars = 0;
  int CurrentLevel = 1;
  bool isActive = false;
  ObjRef level;  // the copy of the level template in the scene

  // ---- operations ----
  void GameWin();
  void GameFailed();
  void Pause(bool pause);
  void LoadMenu();
  void RetryLevel();
  void NextLevel();
  void HappyReaction(engine::GameObject& car);
  void SadReaction(engine::GameObject& car);

  // The level a selection plays: a selection before the first level plays level 1,
  // one past the last level plays the last one.
  static int playable_level(int selected, int level_count);

  void awake() override;
  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<GameManager>& t);

 private:
  void count_cars();
  void send(const char* suffix);
  void show_panel(engine::GameObject* panel);
  void play_stars();
  void react(const std::vector<engine::TemplatePtr>& pictures, engine::GameObject& car);
  void leave_through(engine::GameObject* loading);
};

}  // namespace game
