#pragma once
// What a level is made of, counted from its file: how long its driving line is, its
// pieces by kind, its jumps and its hazards; and the difficulty figure that puts the
// levels of a set in order once the driver bot's time is known.
#include <map>
#include <string>
#include <vector>

#include "content/levels/level_catalogue.h"

namespace content::levels {

struct LevelStats {
  float length_m = 0;                 // along the driving line, start to end
  std::map<std::string, int> pieces;  // kind name -> count
  int jumps = 0;                      // take-off ramps (ramps that are no landing)
  int gaps = 0;                       // of those, the ones with nothing to drive on past their lip
  int hazards = 0;                    // hurdles, hammers, explosive barrels, loose barrels
};

LevelStats level_stats(const LevelInfo& level);

// Jumps, gaps (a gap jump counts twice) and hazards per 100 m of the line, plus the
// bot's minutes to the finish: a denser track and a longer drive both make a level harder.
float difficulty(const LevelStats& s, double bot_seconds);

// From one level of a set to the next the figure may fall by at most this much.
constexpr float kDifficultyStep = 0.25f;

// The levels (by their index in `figures`) whose figure falls by more than the step
// from the level before.
std::vector<std::size_t> difficulty_drops(const std::vector<float>& figures);

}  // namespace content::levels
