#pragma once
// Where a parking-jam level's grid lies in the "Game" scene: one unit per cell, the
// park centred on the origin, x to the right and z away from the player. The lane runs
// round the park kLaneOut beyond its edges; the scene builder, the bot and the tests
// share these numbers.
#include <vector>

#include "content/jam/jam_level.h"
#include "engine/math/vec3.h"

namespace content::jam {

inline constexpr float kCell = 1;
inline constexpr float kCarWidth = 0.8f;
inline constexpr float kCarGap = 0.2f;      // a car is this much shorter than its cells
inline constexpr float kCarHeight = 0.3f;   // the car's centre above the ground
inline constexpr float kLaneOut = 1.5f;     // the lane's middle beyond the park's edge: a turning car never reaches back into the park
inline constexpr float kBorderOut = 0.45f;  // the lane border's middle
inline constexpr float kBlockerOut = 0.15f; // a blocker's middle
inline constexpr float kExitLength = 4;     // from the lane to the exit's destroyer
inline constexpr float kLaneSpeed = 5;      // units per second along the lane

engine::Vec3 cell_centre(const JamLevel& l, Cell c);
engine::Vec3 car_centre(const JamLevel& l, const JamCar& car);
// The car's yaw in degrees (0 faces +z).
float car_yaw(Facing f);
// Half the park's size along x and z.
float half_width(const JamLevel& l);
float half_height(const JamLevel& l);

// The lane loop in driving order, with the exit point on it, and the exit's index.
struct Lane {
  std::vector<engine::Vec3> loop;
  int exit_index = 0;
  engine::Vec3 outward;                  // from the exit point away from the park
  std::vector<engine::Vec3> exit_route;  // beyond the exit point to the destroyer
};
Lane lane_of(const JamLevel& l);

}  // namespace content::jam
