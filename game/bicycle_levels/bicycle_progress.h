#pragma once
// What the bicycle level run stores and reports when the player leaves a level: the
// stars and unlock of Next after a win, by level set, and the retry of Restart. Plain
// rules over the progress store, so each set's table can be checked on its own.
#include <functional>
#include <string>

#include "engine/store/prefs_store.h"

namespace game::bicycle_progress {

using Say = std::function<void(const std::string&)>;

// Next after a win: stores "star" under the set's star record, moves the set's level
// on (or back to its unlock mark after a trial) and raises the unlock mark. `log`
// gets the console lines, `send` the analytics events, in order.
void store_win(engine::PrefsStore& prefs, const Say& log, const Say& send);

// Restart: the retry's log line and, where the set has one, its analytics event.
void report_retry(engine::PrefsStore& prefs, const Say& log, const Say& send);

// The scene Next goes to after store_win: "GamePlay" while "level_number1" is below 9.
const char* scene_after_win(engine::PrefsStore& prefs);

}  // namespace game::bicycle_progress
