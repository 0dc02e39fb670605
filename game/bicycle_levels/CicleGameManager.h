#pragma once
// The bicycle level's controller: builds the chosen level, puts the chosen rider at the
// start, hands the bicycle to the player when the level's opening cut scene is over,
// keeps the rider's lives and the coin display, runs the short finish sequence and, on
// Next after a win, stores the stars and opens the following level. The level's fail
// zones (GCFailScript) and its start component (OnLevelStart) reach it through
// `instance`.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "platform/bicycle/BicycleCamera.h"
#include "platform/bicycle/BicycleController.h"

namespace game {

class CicleGameManager : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  static inline engine::Ref<CicleGameManager> instance;

  // ---- designer settings ----
  bool IsTestMode = false;
  std::int32_t TestLevelNum = 0;
  std::int32_t lifes_int = 0;

  // ---- scene references ----
  engine::Ref<platform::BicycleCamera> CycleCamera;
  ObjRef CutSceneCamera;
  ObjRef levels_handler;
  std::vector<engine::TemplatePtr> levels;
  std::vector<ObjRef> CyclePlayer;
  ObjRef deadlysound, stuntsound;
  ObjRef dummy, dummypnt4reset;
  engine::Ref<engine::Text> lives_txt, coins, coinsfinal, LevelNoTxt;
  engine::Ref<engine::AudioSource> coinsound, starsound, CheckPointS;
  ObjRef StartButton, CycleControls, PausePanel, CompletePanel, FailPanel, FadeCanvas;
  ObjRef startani1, startani2, startani3, startanicom1, startanicom2, startanicom3;
  ObjRef ParticlesOnFinish;

  // ---- run state ----
  std::int32_t CycleIndex = 0;
  std::int32_t Num = 0;
  ObjRef DummyPos;

  void awake() override;
  void start() override;
  void on_destroy() override;

  // ---- operations ----
  void careerlevles();
  void CarOn();
  void CameraOn();
  void OnPause();
  void OnResume();
  void OnRestart();
  void OnHome();
  void OnNext();
  void Reset();
  void Resetorg();
  void carunlock();
  void cycleunlock();
  void CycleControlsOff();
  void cointextupdate();
  void FinishLevel();
  void FB_fail();
  void CrankAnimOn();
  void CrankAnimOff();

  // The active rider (CyclePlayer[CycleIndex]); nullptr for an index outside the list.
  engine::GameObject* active_rider() const;
  // Its bicycle controller; nullptr when there is no rider or it has none.
  platform::BicycleController* active_bicycle() const;

  static void reflect(engine::TypeBuilder<CicleGameManager>& t);

 private:
  int template_index() const { return IsTestMode ? TestLevelNum : Num; }
  const engine::TemplatePtr* played_template() const;
  void music_by_mode();
  void put_back(const ObjRef& marker, float height, const char* release);
  void release_rider();
  engine::Routine finish_sequence();
};

}  // namespace game
