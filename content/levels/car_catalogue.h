#pragma once
// The car catalogue, content/data/cars.json: one entry per car the player can own; the
// stored car index "MNum" indexes it. Checked on load like the levels: a bad entry is
// reported once (file, car, field) and stands in as a plain grey car, so the indexes of
// the cars after it never move.
#include <string>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"

namespace content::cars {

inline constexpr int kCarCount = 19;

struct Ratings {
  int speed = 5, handling = 5, acceleration = 5, braking = 5;  // 0..10, shown in the garage
};

struct CarInfo {
  std::string name;
  engine::Color body{0.6f, 0.6f, 0.6f, 1};
  engine::Vec3 size{1.8f, 1.2f, 4.2f};  // body width, height, length in metres
  Ratings ratings;
};

struct CarLoad {
  std::vector<CarInfo> cars;        // always kCarCount entries
  std::vector<std::string> errors;  // one line per bad entry (or one for a bad file)
};

CarLoad parse_cars(const std::string& json_text, const std::string& file);

// The shipped catalogue, read once per process; errors are logged then.
const std::vector<CarInfo>& all_cars();

}  // namespace content::cars
