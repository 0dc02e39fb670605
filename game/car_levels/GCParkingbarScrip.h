#pragma once
// The score component of a car level: times the run and, in the time trial, runs the
// 5-minute clock whose end fails the level; completes the level when asked (finish
// line, cut scene, bonus timer); 7 s later opens the rewards panel and stores the
// level's stars and the next level; and on the result panel shows one to three stars
// and counts up three random bonuses before paying their total into the wallet.
// The run's logic is here, the completion and progress in
// GCParkingbarScrip_complete.cpp, the reflection in score_types.cpp.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace engine {
class Collider;
}

namespace game {

class GCParkingbarScrip : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;

  // ---- statics ----
  static inline engine::Ref<GCParkingbarScrip> inst;

  // ---- scene references ----
  ObjRef Rewards_panel;
  ObjRef rcpanel;
  engine::Ref<engine::Animator> anim;
  std::vector<ObjRef> stars;
  TextRef TTimeText, SStuntsText, BBonusText;
  TextRef totalbonus;
  TextRef lvlnumb, timeoflvl, stunts;
  TextRef lvlnumb1, timeoflvl1, stunts1;
  ObjRef timer_txt;
  TextRef timer_text;
  int number_of_stunts = 0;

  // ---- run state ----
  int randomnum = 0;
  int Timer = 0;
  int stunter = 0;
  int bonuser = 0;
  float timer = 0;
  float timer1 = 0;
  bool tslider = false, sslider = false, bslider = false;
  int dumpingvalue = 0;
  float valholder = 0;
  float dump2 = 0;
  int cashnmber = 0;
  bool otp = true;
  bool opt2 = true;
  bool unlockL = true;

  // ---- engine callbacks ----
  void on_enable() override;
  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // ---- operations ----
  void completecond();
  void Complete1();
  void set_stats();
  void complete_call_Zu();
  void starsoff();
  // The timed routines behind them.
  engine::Routine completeroutine();
  engine::Routine complete1routine();
  engine::Routine starsroutine();

  // "{0:0}:{1:00}": whole minutes, then whole seconds in two digits.
  static std::string clock_text(float seconds);

  static void reflect(engine::TypeBuilder<GCParkingbarScrip>& t);

 private:
  void clocks(float dt);
  void count_up(float dt);
  // One of the time, stunt and bonus phases; true in the frame it ends.
  bool count_phase(float dt, float rate, int target);
  void count_total(float dt);
  void show_bonus_texts();
  void store_progress();
  void progress_mode0();
  void progress_mode1();
  void progress_mode2();

  // The clock has failed the level once; later frames leave it.
  bool time_up_ = false;
  // The completion has put the level away: its clocks stop with it.
  bool level_hidden_ = false;
};

}  // namespace game
