// The controls of the car level run: pause, resume, restart, home, next, the bonus
// level, speed buttons, texts, the sound countdown and the outcome events.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AnalyticsGate.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {

// Not 0: game-time steps keep creeping on behind the pause panel.
constexpr float kPausedTimeScale = 0.001f;

std::string level_key(int mode) {
  switch (mode) {
    case 0: return "level_number1";
    case 1: return "level_number";
    case 2: return "level_number2";
    default: return {};
  }
}

void play_count_sound(engine::World& w, const char* name) {
  if (engine::GameObject* o = w.find(name))
    if (auto* a = o->get_component<engine::AudioSource>()) a->play();
}

// The car the player drives is the object tagged "Player"; without one, the active model.
engine::GameObject* player_car(engine::World& w, engine::GameObject* fallback) {
  engine::GameObject* tagged = w.find_with_tag("Player");
  return tagged ? tagged : fallback;
}

}  // namespace

void GamePlayUI::OnPause() {
  show(RcPanel, false);
  show(PausePanel, true);
  world().time().set_time_scale(kPausedTimeScale);
}

void GamePlayUI::OnResume() {
  show(RcPanel, true);
  show(rccam, true);
  show(PausePanel, false);
  world().time().set_time_scale(1);
  music_by_mode();
}

void GamePlayUI::restart_skip() { restartskip = true; }
void GamePlayUI::sounddi() { world().time().set_time_scale(1); }

void GamePlayUI::OnRestart() {
  world().load_scene("GamePlay");
  // The load takes effect after this frame, so the restart is still reported.
  auto& prefs = world().prefs();
  const int mode = prefs.get_int("modeset");
  std::string line, event;
  if (mode == 0) {
    const std::string n = std::to_string(prefs.get_int("level_number1"));
    line = "Select_Mode_3_" + n;
    event = "M0" + n + "_L_F";
  } else if (mode == 1) {
    const std::string n = std::to_string(prefs.get_int("level_number"));
    if (prefs.get_int("timetrail") == 1) {
      line = "Select_Mode_4_" + n;
      event = "M1" + n + "_L_F";
    } else {
      line = "Select_Mode_1_" + n;
    }
  } else if (mode == 2) {
    const std::string n = std::to_string(prefs.get_int("level_number2"));
    line = "Select_Mode_2_" + n;
    event = "M2" + n + "_L_F";
  }
  if (!line.empty()) engine::console().log(line);
  if (!event.empty()) AnalyticsGate::Send(world(), event);
}

void GamePlayUI::OnCompleteRestart() {
  // Restart on the result panel replays the level just won, in whichever set it was won:
  // only that set's current level goes back, to the level played. Where the win did not
  // move it on (the last level of a set) it is already there; after a try it was sent
  // back to the unlock mark, and stays there so a replay cannot unlock the tried level.
  auto& prefs = world().prefs();
  const std::string key = level_key(prefs.get_int("modeset"));
  if (!key.empty() && Num >= 0 && prefs.get_int(key) > Num) prefs.set_int(key, Num);
  world().load_scene("GamePlay");
}

void GamePlayUI::OnHome() {
  isnextClick = false;
  world().load_scene("MainMenu");
}

void GamePlayUI::OnNext() {
  isnextClick = true;
  world().load_scene("MainMenu");
}

void GamePlayUI::CarOn() { invoke("CameraOn", 2.5f); }

void GamePlayUI::CameraOn() {
  if (auto* rig = CycleCamera.get())
    if (engine::GameObject* first = rig->game_object().child(0))
      if (engine::GameObject* second = first->child(1)) second->set_active(false);
  show(StartButton, true);
  music_by_mode();
}

void GamePlayUI::bonus_level() {
  if (world().prefs().get_int("bonus_level") != 1) return;
  show(timerimage, true);
  show(bonusins, true);
  invoke("bonusoff", 10);
}

void GamePlayUI::bonusoff() {
  show(bonusins, false);
  timerbool = true;
}

void GamePlayUI::speedresuce() {
  engine::GameObject* car = world().find_with_tag("Player");
  if (!car) return;
  auto* control = car->get_component<platform::VehicleController>();
  if (!control || !(control->speed > 0)) return;
  control->speed = 0;
  if (auto* body = car_run::body_of(car)) body->drag = 1;
}

void GamePlayUI::speedinc() {
  if (auto* body = car_run::body_of(player_car(world(), active_car()))) body->drag = 0.05f;
}

void GamePlayUI::cashupdate() {
  auto& prefs = world().prefs();
  prefs.set_int("coinsearned", engine::saturating_add(prefs.get_int("coinsearned"), prefs.get_int("coins")));
}

void GamePlayUI::cointextupdate() {
  const std::string n = std::to_string(world().prefs().get_int("coins"));
  if (auto* t = coins.get()) t->set_text(n);
  if (auto* t = coinsfinal.get()) t->set_text(n);
}

void GamePlayUI::carlightsoff() { car_run::show_all(carlights, false); }

void GamePlayUI::gameoff() {
  show(levels_handler, false);
  show(levelsdeadly_handler, false);
  show(levels2_handler, false);
}

void GamePlayUI::camsoff() {
  car_run::show_all(dancecam, false);
  car_run::show_all(danceboy, false);
}

void GamePlayUI::send_level_event(const char* prefix) {
  const int mode = world().prefs().get_int("modeset");
  if (mode != 0 && mode != 1) return;
  AnalyticsGate::Send(world(), prefix + std::to_string(world().prefs().get_int(level_key(mode))));
}

void GamePlayUI::FB_fail() { send_level_event("Fail_Level_"); }
void GamePlayUI::FB_success() { send_level_event("Success_Level_"); }
void GamePlayUI::HomeFail() { AnalyticsGate::Send(world(), "Fail_to_Home"); }
void GamePlayUI::HomePause() { AnalyticsGate::Send(world(), "Pause_to_Home"); }
void GamePlayUI::HomeSuccess() { AnalyticsGate::Send(world(), "Success_to_Home"); }
void GamePlayUI::Success() { AnalyticsGate::Send(world(), "Success"); }

// A crash with no life left opens the fail panel and offers the revive, as the fail
// component does for a crash it is told of with no life left.
void GamePlayUI::failhook() {
  if (auto* fail = car_run::live(world(), GCFailScript::inst)) {
    fail->levelfail();
    fail->failcallcrash();
  }
}

engine::Routine GamePlayUI::three() {
  co_await engine::wait_seconds(0.5);
  play_count_sound(world(), "COUNT 3");
  start_routine(count_down(2));
}

// One beat of the countdown per second: 2, 1, then GO, which hands over the controls.
engine::Routine GamePlayUI::count_down(int step) {
  co_await engine::wait_seconds(1);
  if (step == 2) play_count_sound(world(), "COUNT 2");
  if (step == 1) play_count_sound(world(), "COUNT 1");
  if (step > 0) {
    start_routine(count_down(step - 1));
    co_return;
  }
  play_count_sound(world(), "COUNT GO");
  show(RcPanel, true);
}

}  // namespace game
