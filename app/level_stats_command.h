#pragma once
// `stuntworks level-stats`: every shipped car level driven by the driver bot, one line
// each with what the level is made of, the bot's time and resets and the difficulty
// figure; the levels README keeps this table.
#include <ostream>


namespace app {

// Prints the table as Markdown. Returns 1 when a level was not finished, needed the
// reset, or falls in difficulty by more than the allowed step; else 0.
int run_level_stats(std::ostream& out);

}  // namespace app
