// The run side of the score component: the draws of the run, the two clocks, the
// result panel's stars and the count-up that pays the bonuses.
#include "game/car_levels/GCParkingbarScrip.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/physics/collider.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GCFailScript.h"
#include "game/car_levels/car_run_util.h"

namespace game {

using car_run::show;

namespace {

// The time trial's clock: five minutes.
constexpr float kTimeTrialSeconds = 300;
// Count-up speeds of the three bonuses and of the total, per second.
constexpr float kTimeRate = 800;
constexpr float kStuntRate = 900;
constexpr float kBonusRate = 1100;
constexpr float kTotalRate = 200;

std::string plus(int n) { return "+" + std::to_string(n); }

void set(const GCParkingbarScrip::TextRef& t, const std::string& s) {
  if (auto* p = t.get()) p->set_text(s);
}

}  // namespace

std::string GCParkingbarScrip::clock_text(float seconds) {
  // In doubles: a clock a hair below a whole minute must not read 60 seconds.
  const double s = seconds;
  const double minutes = std::floor(s / 60);
  const int secs = static_cast<int>(std::floor(s - 60 * minutes));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", static_cast<int>(minutes), secs);
  return buf;
}

// The result panel opens again for every run: a fresh count and a fresh star count.
void GCParkingbarScrip::on_enable() {
  dumpingvalue = 0;
  dump2 = 0;
  cashnmber = 0;
  otp = true;
  opt2 = true;
  // No cash of this level yet: a bonus never multiplies an earlier level's.
  world().prefs().set_int("Cash", 0);
  inst = engine::Ref<GCParkingbarScrip>(this);
  randomnum = world().random().range_inclusive(0, 2);
}

void GCParkingbarScrip::start() {
  auto& rnd = world().random();
  Timer = rnd.range_inclusive(20, 150);
  stunter = rnd.range_inclusive(50, 200);
  bonuser = rnd.range_inclusive(10, 100);
  if (world().prefs().get_int("timetrail") == 1) {
    show(timer_txt, true);
    timer1 = kTimeTrialSeconds;
  }
}

void GCParkingbarScrip::update() {
  const float dt = world().time().delta_time();
  clocks(dt);
  count_up(dt);
}

void GCParkingbarScrip::clocks(float dt) {
  // Our score component stays on the scene when the level is put away; the clocks stop
  // there all the same, so a finished time trial cannot fail behind the rewards panel.
  if (level_hidden_) return;
  timer += dt;
  if (world().prefs().get_int("timetrail") != 1) return;
  timer1 -= dt;
  set(timer_text, clock_text(timer1));
  if (timer1 < 0 && !time_up_) {
    time_up_ = true;
    if (auto* fail = car_run::live(world(), GCFailScript::inst)) fail->levelfaildelaycall();
  }
}

void GCParkingbarScrip::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag("Player")) completecond();
}

void GCParkingbarScrip::on_trigger_exit(engine::Collider&) {
  if (auto* a = anim.get()) a->set_bool("Paint", true);
}

void GCParkingbarScrip::set_stats() {
  auto& prefs = world().prefs();
  switch (prefs.get_int("modeset")) {
    case 1: set(lvlnumb1, std::to_string(prefs.get_int("level_number"))); break;
    case 0: set(lvlnumb, std::to_string(prefs.get_int("level_number1"))); break;
    default: break;
  }
  const std::string time = clock_text(timer);
  set(timeoflvl, time);
  set(timeoflvl1, time);
  set(stunts, std::to_string(number_of_stunts));
  set(stunts1, std::to_string(number_of_stunts));
}

void GCParkingbarScrip::complete_call_Zu() { start_routine(starsroutine()); }

void GCParkingbarScrip::starsoff() {
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* s = car_run::at(stars, i)) s->set_active(false);
}

// One star after another; the count-up starts with the last star shown.
engine::Routine GCParkingbarScrip::starsroutine() {
  const float waits[3] = {0.4f, 0.5f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    co_await engine::wait_seconds(waits[i]);
    if (engine::GameObject* s = car_run::at(stars, i)) s->set_active(true);
    if (randomnum == i || i == 2) {
      tslider = true;
      co_return;
    }
  }
}

// Time, stunt and bonus, then the total: one phase a frame, each only once.
void GCParkingbarScrip::count_up(float dt) {
  if (tslider) {
    if (!count_phase(dt, kTimeRate, Timer)) return;
    set(TTimeText, plus(Timer));
    show_bonus_texts();
    tslider = false;
    sslider = true;
  } else if (sslider) {
    if (!count_phase(dt, kStuntRate, stunter)) return;
    show_bonus_texts();
    sslider = false;
    bslider = true;
  } else if (bslider) {
    if (!count_phase(dt, kBonusRate, bonuser)) return;
    bslider = false;
    // The payout, made once even when the panel starts its stars again; the total
    // starts counting in the same frame.
    if (otp) {
      otp = false;
      auto& prefs = world().prefs();
      prefs.set_int("cashin", engine::saturating_add(prefs.get_int("cashin"), cashnmber));
      // The level's cash, which the result panel's advert bonus multiplies.
      prefs.set_int("Cash", cashnmber);
    }
    dumpingvalue = static_cast<int>(dump2);
    count_total(dt);
  } else if (!otp && opt2) {
    count_total(dt);
  }
}

bool GCParkingbarScrip::count_phase(float dt, float rate, int target) {
  if (dumpingvalue < target) {
    valholder += rate * dt;
    dumpingvalue = static_cast<int>(valholder);
    return false;
  }
  cashnmber += dumpingvalue;
  dumpingvalue = 0;
  valholder = 0;
  return true;
}

void GCParkingbarScrip::count_total(float dt) {
  if (dumpingvalue >= cashnmber) {
    opt2 = false;
    return;
  }
  dump2 += kTotalRate * dt;
  dumpingvalue = static_cast<int>(dump2);
  set(totalbonus, plus(dumpingvalue));
  // A level without the counter sound counts in silence.
  if (engine::GameObject* counter = world().find("Counter"))
    if (auto* sound = counter->get_component<engine::AudioSource>()) sound->play();
}

void GCParkingbarScrip::show_bonus_texts() {
  set(BBonusText, plus(bonuser));
  set(SStuntsText, plus(stunter));
}

}  // namespace game
