#pragma once
// The shipped bicycle levels: level files in the car levels' format, in
// content/data/bicycle_levels/mode0/ (only the stunt set has bicycle levels), read once
// per process and checked on load like the car levels. A bicycle level also needs its
// start point: the start component there hands the bicycle to the player.
#include <vector>

#include "content/levels/level_catalogue.h"
#include "engine/scene/template.h"

namespace content::levels {

// As many bicycle levels as the menu offers the rider; Next returns to the menu after
// the tenth.
inline constexpr int kBicycleLevels = 10;

// Every shipped bicycle level, by index (all of mode 0).
const std::vector<LevelInfo>& all_bicycle_levels();
// The bicycle level with 0-based `index`, or nullptr when none is shipped.
const LevelInfo* find_bicycle_level(int index);

// Reads the bicycle level files under `dir` (dir/mode0/level_01.json is index 0). Bad
// files, files of another set and levels without a start point are logged and left out.
std::vector<LevelInfo> load_bicycle_levels(const std::string& dir);

// The template list, index = level number, with `count` entries; a level not shipped
// leaves its entry empty, and the controller then builds nothing for it.
std::vector<engine::TemplatePtr> bicycle_level_templates(int count);

}  // namespace content::levels
