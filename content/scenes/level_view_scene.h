#pragma once
// "LevelView": one level's track with its driving line and its zones drawn, and a
// camera the window flies about; for looking at a level without playing it.
#include <vector>

#include "content/levels/level_catalogue.h"
#include "engine/core/world.h"

namespace content::scenes {

inline constexpr const char* kLevelView = "LevelView";

// A build list of the one scene, showing `level`.
std::vector<engine::SceneEntry> level_view_build_list(const levels::LevelInfo& level);

}  // namespace content::scenes
