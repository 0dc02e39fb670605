#pragma once
// Level templates from level files. A template builds the level's track under a level
// holder of the "GamePlay" scene: roads and ramps, trigger zones, pick-ups, obstacles,
// props, hammers, barrels, decorations, the finish and the level's own start point.
//
// Checkpoint captions and sounds and the hero's on-foot buttons live in the scene; the
// template finds them by name when it is built (pointsavedtext, cpsound, Interact,
// jump, followarrow, fade) and builds without them when the scene has none.
#include <string>
#include <vector>

#include "content/levels/level_catalogue.h"
#include "engine/scene/template.h"

namespace content::levels {

// The template's name for a level: "Level_M1_03" for mode 1, index 2.
std::string template_name(int mode, int index);

engine::TemplatePtr make_level_template(const LevelInfo& level);

// The template list of one mode, index = level number, with `count` entries; a level
// that is not shipped (or was left out as bad) leaves its entry empty.
std::vector<engine::TemplatePtr> level_templates(int mode, int count);

// The sparkle a picked-up coin leaves where it was.
engine::TemplatePtr coin_effect_template();

// The explosion a blown-up barrel leaves: a short flash that pushes loose bodies away.
engine::TemplatePtr explosion_template(float radius, float power);

}  // namespace content::levels
