#pragma once
// The shipped car levels, read from the JSON files in content/data/levels/ once per
// process and checked on load. A bad file is reported once (file, object, field) and
// its level is left out; the game never crashes on data.
#include <string>
#include <vector>

#include "content/levels/level_data.h"
#include "engine/math/vec3.h"

namespace content::levels {

// One point of a level's driving line, in GamePlay scene coordinates (the level
// holders sit at the origin). The driver bot aims for the points in order.
struct RoutePoint {
  engine::Vec3 at;
  float speed_kmh = 60;  // the speed to hold on the way to this point
  bool nitro = false;    // hold the nitro button on the way to this point
  bool brake = false;    // brake on the way to this point
};

struct LevelInfo {
  int mode = 0;    // 0 stunt, 1 deadly, 2 the third set
  int index = 0;   // 0-based level number in its mode
  std::string file;
  std::string title;
  std::vector<RoutePoint> route;  // ends at the finish line
  std::vector<Piece> pieces;      // the track, in file order
};

// The level of `mode` with 0-based `index`, or nullptr when none is shipped.
const LevelInfo* find_level(int mode, int index);
// Every shipped level, by mode then index.
const std::vector<LevelInfo>& all_levels();

// Reads every level file under `dir` (dir/mode0/level_01.json is mode 0, index 0).
// Bad files are logged, one error line each, and left out.
std::vector<LevelInfo> load_levels(const std::string& dir);

}  // namespace content::levels
