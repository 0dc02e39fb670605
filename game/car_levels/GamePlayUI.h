#pragma once
// The car level's controller: reads the stored choice, builds the level and places the
// car and its two markers, holds the scene references the other car-level components
// reach through `inst`, and runs pause, resume, restart, home, next, the bonus
// countdown, the finish celebration and the outcome events.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

class player_Car;
class rotationset;

class GamePlayUI : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using ObjList = std::vector<ObjRef>;

  // ---- statics ----
  static inline engine::Ref<GamePlayUI> inst;
  static inline bool isnextClick = false;
  static inline bool restartskip = false;

  // ---- designer settings ----
  bool IsTestMode = false;
  int TestLevelNum = 0;
  bool LevelSet = false;
  int levelnumber = 0;
  int modenumb = 0;
  float timer = 60;
  bool skipbool = true;
  int lifes_int = 0;

  // ---- scene references ----
  ObjList CarModle;
  ObjList carHit;
  std::vector<engine::TemplatePtr> levels, levelsdeadly, levels2;
  ObjRef levels_handler, levelsdeadly_handler, levels2_handler;
  ObjRef dummy, dummypnt4reset;
  engine::Ref<platform::VehicleCamera> CycleCamera;
  ObjRef BrainCamera, rcc_cam, rccam, rcc_btns, rcc_canvas, RcPanel, PausePanel;
  ObjRef Startraceview, Deadlytxt_startview, Stuntstxt_startview, skip, StartButton;
  ObjRef deadlysound, stuntsound;
  engine::Ref<engine::AudioSource> timersound, CoinS, MagnetS, CheckPointS, StartS;
  engine::Ref<engine::Text> coins, coinsfinal, lives_txt;
  ObjRef heart1, heart2, checkpoint_image, magnet_img;
  ObjRef startani1, startani2, startani3, startanicom1, startanicom2, startanicom3;
  engine::Ref<engine::Text> timertxt;
  ObjRef timerimage, bonusins;
  engine::Ref<engine::Text> LevelNoTxt;
  ObjRef highspeedefct, nitrospeedefct, Nos;
  ObjList dancecam, danceboy, carlights;
  engine::Ref<engine::Image> fill;

  // ---- run state ----
  int ModleNum = 0;
  int Num = 0;
  engine::Ref<platform::VehicleController> CarControl;
  engine::Ref<rotationset> CarRotationSc;
  engine::Ref<player_Car> CarPlayer;
  ObjRef DummyPos;
  bool timerbool = false;
  bool bonuswin = false;
  bool filamou = false;
  bool rslider = false;

  // ---- engine callbacks ----
  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;

  // ---- operations ----
  void careerlevles();
  void skiprestfun();
  void zu_skip_function();
  void skipsanicall();
  void carunlock();
  void Reset();
  void Resetorg();
  void OnPause();
  void OnResume();
  void restart_skip();
  void sounddi();
  void OnRestart();
  void OnCompleteRestart();
  void OnHome();
  void OnNext();
  void CarOn();
  void CameraOn();
  void bonus_level();
  void bonusoff();
  void speedresuce();
  void speedinc();
  void cashupdate();
  void cointextupdate();
  void carlightsoff();
  void gameoff();
  void camsoff();
  void cartransformer();
  void Car();
  void FB_fail();
  void FB_success();
  void HomeFail();
  void HomePause();
  void HomeSuccess();
  void Success();
  engine::Routine three();
  // The controller's fail hook for a crash with no life left.
  void failhook();

  // The active car object (CarModle[ModleNum]), nullptr when there is none.
  engine::GameObject* active_car() const;

  static void reflect(engine::TypeBuilder<GamePlayUI>& t);

 private:
  void music_by_mode();
  void take_car_components();
  int template_index() const;
  // The template list of the stored mode; nullptr for a mode without levels.
  const std::vector<engine::TemplatePtr>* mode_templates() const;
  void put_back(const ObjRef& marker, float height);
  void send_level_event(const char* prefix);
  engine::Routine park_on_dance_spot(bool celebrate);
  engine::Routine count_down(int step);
};

}  // namespace game
