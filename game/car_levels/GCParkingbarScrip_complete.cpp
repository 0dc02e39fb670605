// The completion side of the score component: the result texts, the two completion
// routines and the progress a completed level stores.
#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AnalyticsGate.h"
#include "game/car_levels/GCParkingbarScrip.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {

// The rewards panel opens this long after the finish, once the celebration has played.
constexpr float kRewardsDelay = 7;
// The last level index that still moves the level on, per mode.
constexpr int kLastAdvancing01 = 19;
constexpr int kLastAdvancing2 = 14;

void log_line(const std::string& line) { engine::console().log(line); }

// The run's stars under the level's own key ("0star5" for stunt level 5).
void store_stars(engine::PrefsStore& prefs, const char* prefix, int level_index) {
  prefs.set_int(prefix + std::to_string(engine::shown_number(level_index)), prefs.get_int("star"));
}

// The next level of a mode, and its unlock mark raised to it.
void advance(engine::PrefsStore& prefs, const char* level_key, const char* mark_key, const char* added_line) {
  const int next = engine::saturating_add(prefs.get_int(level_key), 1);
  prefs.set_int(level_key, next);
  if (prefs.get_int(mark_key) < next) {
    prefs.set_int(mark_key, next);
    log_line(added_line + std::to_string(next));
  }
}

// A level played on trial sends the player back to the highest unlocked level.
bool end_trial(engine::PrefsStore& prefs, const char* level_key, const char* mark_key) {
  if (prefs.get_int("Lvl_try") == 0) return false;
  prefs.set_int("Lvl_try", 0);
  prefs.set_int(level_key, prefs.get_int(mark_key));
  return true;
}

}  // namespace

void GCParkingbarScrip::completecond() {
  show(rcpanel, false);
  start_routine(completeroutine());
  set_stats();
}

void GCParkingbarScrip::Complete1() {
  show(rcpanel, false);
  start_routine(complete1routine());
  set_stats();
}

engine::Routine GCParkingbarScrip::completeroutine() {
  co_await engine::wait_seconds(kRewardsDelay);
  show(Rewards_panel, true);
  if (GamePlayUI* ui = GamePlayUI::inst.get()) {
    if (engine::GameObject* dancer = car_run::at(ui->danceboy, 0)) dancer->set_active(false);
    ui->gameoff();
  }
  level_hidden_ = true;
  // A second completion of the same run stores nothing.
  if (unlockL) store_progress();
  unlockL = false;
}

engine::Routine GCParkingbarScrip::complete1routine() {
  co_await engine::wait_seconds(kRewardsDelay);
  GamePlayUI* ui = GamePlayUI::inst.get();
  if (ui) ui->camsoff();
  show(Rewards_panel, true);
  if (ui) {
    ui->FB_success();
    ui->gameoff();
  }
  level_hidden_ = true;
}

void GCParkingbarScrip::store_progress() {
  switch (world().prefs().get_int("modeset")) {
    case 0: progress_mode0(); break;
    case 1: progress_mode1(); break;
    case 2: progress_mode2(); break;
    default: break;
  }
}

void GCParkingbarScrip::progress_mode0() {
  auto& prefs = world().prefs();
  store_stars(prefs, "0star", prefs.get_int("level_number1"));
  if (prefs.get_int("level_number1") <= kLastAdvancing01 && !end_trial(prefs, "level_number1", "compare1"))
    advance(prefs, "level_number1", "compare1", "Leveladded");
  const std::string n = std::to_string(prefs.get_int("level_number1"));
  log_line("Success_Mode_0_" + n);
  AnalyticsGate::Send(world(), "M0" + n + "_L_W");
}

// The deadly levels and their time trial share "level_number"; a trial records no stars.
void GCParkingbarScrip::progress_mode1() {
  auto& prefs = world().prefs();
  const int level = prefs.get_int("level_number");
  if (level <= kLastAdvancing01 && !end_trial(prefs, "level_number", "compare")) {
    if (prefs.get_int("timetrail") == 1) {
      store_stars(prefs, "3star", level);
      advance(prefs, "level_number", "comparetime", "Leveladded");
      log_line("Success_Mode_4_" + std::to_string(prefs.get_int("level_number")));
    } else {
      log_line("Success_Mode_1_" + std::to_string(level));
      store_stars(prefs, "1star", level);
      advance(prefs, "level_number", "compare", "Leveladded");
    }
  }
  AnalyticsGate::Send(world(), "M1" + std::to_string(prefs.get_int("level_number")) + "_L_W");
}

void GCParkingbarScrip::progress_mode2() {
  auto& prefs = world().prefs();
  store_stars(prefs, "2star", prefs.get_int("level_number2"));
  if (prefs.get_int("level_number2") <= kLastAdvancing2 && !end_trial(prefs, "level_number2", "compare2"))
    advance(prefs, "level_number2", "compare2", "Leveladded22");
  const std::string n = std::to_string(prefs.get_int("level_number2"));
  log_line("Success_Mode_2_" + n);
  AnalyticsGate::Send(world(), "M2" + n + "_L_W");
}

}  // namespace game
