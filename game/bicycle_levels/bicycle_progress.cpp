/*
 * Applies the result of a bicycle level to the progress store and reports it through two
 * callbacks. "modeset" selects the level set, and each set has its own level key, unlock mark and
 * star prefix. A win files the stars under the current level first, then either ends a trial or
 * advances the level, and reports last. That order matters, because the star key is built from the
 * level key that advancing changes. Retries only read the store.
 */
#include "game/bicycle_levels/bicycle_progress.h"

#include <cstdint>

#include "engine/math/saturate.h"

namespace game::bicycle_progress {

namespace {

std::string num(std::int32_t v) { return std::to_string(v); }

// Stores "star" under PREFIX + (the level's 1-based number) and logs the record.
void store_stars(engine::PrefsStore& prefs, const char* prefix, const char* level_key, const Say& log) {
  // With "level_number1" at 4 and prefix "0star" the record is "0star5", and the logged line is
  // "0star5star".
  const std::string key = prefix + std::to_string(engine::shown_number(prefs.get_int(level_key)));
  prefs.set_int(key, prefs.get_int("star"));
  log(key + "star");
}

// Adds one to the level key and raises the unlock mark to it if it is lower.
void advance(engine::PrefsStore& prefs, const char* level_key, const char* mark, const char* added, const Say& log) {
  // With level and mark both at 4, both become 5 and "Leveladded5" is logged. Replaying level 2
  // with the mark at 4 moves the level to 3 and leaves the mark alone.
  const std::int32_t next = engine::saturating_add(prefs.get_int(level_key), 1);
  prefs.set_int(level_key, next);
  if (prefs.get_int(mark) < next) {
    prefs.set_int(mark, next);
    log(added + num(next));
  }
}

// A trial of a locked level unlocks nothing: the level key goes back to the mark.
bool undo_trial(engine::PrefsStore& prefs, const char* level_key, const char* mark) {
  // The flag is cleared as it is used, so one trial cancels one advance. Returning true makes the
  // callers' condition fail, which skips advance.
  if (prefs.get_int("Lvl_try") == 0) return false;
  prefs.set_int("Lvl_try", 0);
  prefs.set_int(level_key, prefs.get_int(mark));
  return true;
}

void win_set0(engine::PrefsStore& prefs, const Say& log, const Say& send) {
  store_stars(prefs, "0star", "level_number1", log);
  // The level key stops at 20: a win at 19 still advances, one at 20 does not.
  if (prefs.get_int("level_number1") < 20 && !undo_trial(prefs, "level_number1", "compare1"))
    advance(prefs, "level_number1", "compare1", "Leveladded", log);
  // The key is read again after the advance, so a win at 4 reports 5, while a finished trial
  // reports the unlock mark.
  log("Success_Mode_0_" + num(prefs.get_int("level_number1")));
  send("M0" + num(prefs.get_int("level_number1")) + "_L_W");
}

void win_set1(engine::PrefsStore& prefs, const Say& log, const Say& send) {
  if (prefs.get_int("level_number") < 20 && !undo_trial(prefs, "level_number", "compare")) {
    // Time trials share the level key with the ordinary run but keep their own stars ("3star") and
    // their own unlock mark ("comparetime").
    if (prefs.get_int("timetrail") == 1) {
      store_stars(prefs, "3star", "level_number", log);
      advance(prefs, "level_number", "comparetime", "Leveladded", log);
      log("Success_Mode_4_" + num(prefs.get_int("level_number")));
    } else {
      // Logged before advance, so it carries the number of the level just won; the time trial line
      // above and the event below carry the number after it.
      log("Success_Mode_1_" + num(prefs.get_int("level_number")));
      store_stars(prefs, "1star", "level_number", log);
      advance(prefs, "level_number", "compare", "Leveladded", log);
    }
  }
  send("M1" + num(prefs.get_int("level_number")) + "_L_W");
}

void win_set2(engine::PrefsStore& prefs, const Say& log, const Say& send) {
  store_stars(prefs, "2star", "level_number2", log);
  // Same steps as set 0, but this set's level key stops at 15.
  if (prefs.get_int("level_number2") < 15 && !undo_trial(prefs, "level_number2", "compare2"))
    advance(prefs, "level_number2", "compare2", "Leveladded22", log);
  log("Success_Mode_2_" + num(prefs.get_int("level_number2")));
  send("M2" + num(prefs.get_int("level_number2")) + "_L_W");
}

}  // namespace

void store_win(engine::PrefsStore& prefs, const Say& log, const Say& send) {
  switch (prefs.get_int("modeset")) {
    case 0: return win_set0(prefs, log, send);
    case 1: return win_set1(prefs, log, send);
    case 2: return win_set2(prefs, log, send);
    // An unknown set stores and reports nothing.
    default: return;
  }
}

void report_retry(engine::PrefsStore& prefs, const Say& log, const Say& send) {
  switch (prefs.get_int("modeset")) {
    case 0: {
      const std::string n = num(prefs.get_int("level_number1"));
      log("Select_Mode_3_" + n);
      send("M0" + n + "_L_F");
      return;
    }
    case 1: {
      const std::string n = num(prefs.get_int("level_number"));
      if (prefs.get_int("timetrail") == 1) {
        log("Select_Mode_4_" + n);
        send("M1" + n + "_L_F");
      } else {
        // An ordinary run of this set only logs its retry; the analytics event is sent for time
        // trials alone.
        log("Select_Mode_1_" + n);
      }
      return;
    }
    case 2: {
      const std::string n = num(prefs.get_int("level_number2"));
      log("Select_Mode_2_" + n);
      send("M2" + n + "_L_F");
      return;
    }
    default: return;
  }
}

const char* scene_after_win(engine::PrefsStore& prefs) {
  // Reads the key as store_win left it, so call it afterwards: a normal set 0 win at 7 gives 8 and
  // "GamePlay", one at 8 gives 9 and "MainMenu".
  return prefs.get_int("level_number1") < 9 ? "GamePlay" : "MainMenu";
}

}  // namespace game::bicycle_progress
