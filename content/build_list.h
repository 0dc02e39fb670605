#pragma once
// The game's scenes in build order, and the registration of every game component.
#include <vector>

#include "engine/core/world.h"

namespace content {

// 0 the start-up scene, then "MainMenu", "GamePlay", "Game" and the parking-jam menu.
std::vector<engine::SceneEntry> build_list();

// Registers every game component type for reflection; safe to call more than once.
void register_types();

// Folder of the data files (level templates, car catalogue, parking-jam levels).
const char* data_dir();

}  // namespace content
