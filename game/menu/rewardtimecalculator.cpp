/*
 * Runs the wait between claims as a small state machine kept in the prefs, where "T" is the state
 * and "claimTime" the moment it is measured from. ClaimTime enters the wait, update measures it
 * afresh each frame, and end_countdown leaves it.
 */
#include "game/menu/rewardtimecalculator.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/menu/RealClock.h"

namespace game {

// The seconds run from 60 down to 1, so the three numbers add up to 24 hours less elapsed. For
// 3725 seconds (1 h 2 min 5 s) the text is "22 : 57 : 55".
std::string rewardtimecalculator::countdown_text(std::int64_t elapsed) {
  const std::int64_t h = elapsed / 3600, m = elapsed % 3600 / 60, s = elapsed % 60;
  return std::to_string(23 - h) + " : " + std::to_string(59 - m) + " : " + std::to_string(60 - s);
}

void rewardtimecalculator::ClaimTime() {
  timenow = format_moment(reward_clock(world()).now());
  world().prefs().set_string("claimTime", timenow);
  world().prefs().set_int("T", 1);
  claimbtn->set_active(false);
}

void rewardtimecalculator::end_countdown() {
  world().prefs().set_int("T", 0);
  timecalculator->set_text("");
  claimbtn->set_active(true);
}

void rewardtimecalculator::update() {
  engine::PrefsStore& p = world().prefs();
  if (p.get_int("T") != 1) return;
  const std::optional<LocalMoment> claim = parse_moment(p.get_string("claimTime"));
  if (!claim) {
    end_countdown();
    return;
  }
  const LocalMoment now = reward_clock(world()).now();
  std::int64_t elapsed = now.utc_seconds() - claim->utc_seconds();
  if (elapsed < 0) {
    // The device clock was set back past the claim: wait a full day from now.
    timenow = format_moment(now);
    // Stored again so that the next frame measures from the new moment.
    p.set_string("claimTime", timenow);
    elapsed = 0;
  }
  // The limit is 86280 seconds, 120 short of a full day; the last text shown is "0 : 2 : 1".
  if (elapsed >= kEndSeconds) {
    end_countdown();
    return;
  }
  timecalculator->set_text(countdown_text(elapsed));
}

void rewardtimecalculator::reflect(engine::TypeBuilder<rewardtimecalculator>& t) {
  t.field("claimbtn", &rewardtimecalculator::claimbtn)
      .field("timecalculator", &rewardtimecalculator::timecalculator)
      .field("timenow", &rewardtimecalculator::timenow)
      .op("ClaimTime", &rewardtimecalculator::ClaimTime);
}

}  // namespace game
