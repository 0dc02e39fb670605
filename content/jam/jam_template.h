#pragma once
// Parking-jam level templates: the car park of a level file built under the level's
// root in "Game": ground and lane, the lane border, the cars with their path agents,
// obstacles, blockers, pedestrians with their waypoint markers, the exit's gate and
// destroyer, and the level's own camera placed to show the whole car park.
#include <vector>

#include "content/jam/jam_level.h"
#include "engine/scene/template.h"

namespace content::jam {

// "JamLevel_03" for level 3.
std::string jam_template_name(int number);
engine::TemplatePtr make_jam_template(const JamLevel& level, int number);
// One per shipped level file, level 1 first; a bad file leaves its entry empty.
std::vector<engine::TemplatePtr> jam_level_templates();

// The reaction pictures above a car, each gone after a few seconds.
std::vector<engine::TemplatePtr> happy_reactions();
std::vector<engine::TemplatePtr> sad_reactions();

}  // namespace content::jam
