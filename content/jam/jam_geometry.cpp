/*
 * Turns a level's grid into positions on the ground and lays out the lane round it. The half sizes
 * shift the grid so that its middle is the origin; cell_centre and lane_of both build on them, and
 * car_centre on cell_centre.
 */
#include "content/jam/jam_geometry.h"

namespace content::jam {

float half_width(const JamLevel& l) { return static_cast<float>(l.width) * kCell * 0.5f; }
float half_height(const JamLevel& l) { return static_cast<float>(l.height) * kCell * 0.5f; }

engine::Vec3 cell_centre(const JamLevel& l, Cell c) {
  return {(static_cast<float>(c.x) + 0.5f) * kCell - half_width(l), 0,
          (static_cast<float>(c.z) + 0.5f) * kCell - half_height(l)};
}

// The midpoint of the first and last cell: cells 2 and 3 of a 6-wide park have centres -0.5 and
// 0.5, so a car on them sits at 0.
engine::Vec3 car_centre(const JamLevel& l, const JamCar& car) {
  engine::Vec3 a = cell_centre(l, car.at(0));
  engine::Vec3 b = cell_centre(l, car.at(car.length - 1));
  return {(a.x + b.x) * 0.5f, kCarHeight, (a.z + b.z) * 0.5f};
}

float car_yaw(Facing f) {
  switch (f) {
    case Facing::Up: return 0;
    case Facing::Right: return 90;
    case Facing::Down: return 180;
    case Facing::Left: return 270;
  }
  return 0;
}

Lane lane_of(const JamLevel& l) {
  const float x = half_width(l) + kLaneOut;
  const float z = half_height(l) + kLaneOut;
  // Counter-clockwise seen from above: along the bottom to the right, up the right side,
  // along the top to the left, down the left side.
  engine::Vec3 bl{-x, 0, -z}, br{x, 0, -z}, tr{x, 0, z}, tl{-x, 0, z};
  // The exit point goes between the two corners of its side, so exit_index must match its place in
  // the list.
  Lane lane;
  switch (l.exit) {
    case Side::Bottom:
      lane.loop = {bl, {0, 0, -z}, br, tr, tl};
      lane.exit_index = 1;
      lane.outward = {0, 0, -1};
      break;
    case Side::Right:
      lane.loop = {bl, br, {x, 0, 0}, tr, tl};
      lane.exit_index = 2;
      lane.outward = {1, 0, 0};
      break;
    case Side::Top:
      lane.loop = {bl, br, tr, {0, 0, z}, tl};
      lane.exit_index = 3;
      lane.outward = {0, 0, 1};
      break;
    case Side::Left:
      lane.loop = {bl, br, tr, tl, {-x, 0, 0}};
      lane.exit_index = 4;
      lane.outward = {-1, 0, 0};
      break;
  }
  engine::Vec3 exit = lane.loop[static_cast<std::size_t>(lane.exit_index)];
  // With kExitLength 4 the two points lie 2 and 5 beyond the exit point.
  lane.exit_route = {exit + lane.outward * (kExitLength * 0.5f), exit + lane.outward * (kExitLength + 1)};
  return lane;
}

}  // namespace content::jam
