#pragma once
// The finish is reached only along the driving line: no stretch of road or ramp lies
// within a car's jump of a stretch further along, so nobody skips a checkpoint or a
// long part of the track by driving off the edge or flying off a kicker.
#include <string>

#include "content/levels/json_reader.h"
#include "content/levels/level_catalogue.h"

namespace content::levels {

// Keeps the first shortcut in `r`, naming the piece it starts from; false when there was one.
bool check_no_shortcut(const LevelInfo& level, data::JsonReader& r);

// How far along the line a jump may carry the car without counting as a shortcut, in
// metres of route: a corner pad or a gap is skipped by less.
inline constexpr float kShortcutMetres = 45;

}  // namespace content::levels
