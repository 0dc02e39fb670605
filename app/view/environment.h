#pragma once
// The light and air of the scene the window draws: a sky for each of the menu's
// environment choices, the sun, fog towards the horizon and the ground far below the
// tracks. The menu's own sky is the one its sky dome wears; a level takes the choice
// the player made on the level panel (stored under "SkyBox").
#include <string>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace app::view {

struct Environment {
  std::string name = "classic";
  engine::Color sky_top{0.30f, 0.50f, 0.82f, 1};
  engine::Color horizon{0.72f, 0.82f, 0.92f, 1};
  engine::Color ground{0.32f, 0.48f, 0.26f, 1};
  engine::Color sun{0.78f, 0.76f, 0.70f, 1};
  engine::Color ambient{0.40f, 0.42f, 0.48f, 1};
  float fog_start = 120, fog_end = 700;
};

// By a sky's name ("sky_day") or the level panel's stored choice ("day"); unknown
// names give the classic sky.
Environment environment_named(const std::string& name);

Environment scene_environment(const engine::World& world);

}  // namespace app::view
