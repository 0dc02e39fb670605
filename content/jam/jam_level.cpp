/*
 * Lists the cells of a pedestrian's closed walk and gives the names of sides and facings.
 */
#include "content/jam/jam_level.h"

#include <algorithm>

namespace content::jam {

std::vector<Cell> walkway(const JamPedestrian& p) {
  std::vector<Cell> out;
  const std::size_t n = p.waypoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    Cell a = p.waypoints[i];
    Cell b = p.waypoints[(i + 1) % n];
    // The sign of each difference: a step of -1, 0 or 1 cell.
    int dx = (b.x > a.x) - (b.x < a.x);
    int dz = (b.z > a.z) - (b.z < a.z);
    // Walks from a to b inclusive, so each leg must be straight; a cell that legs share is listed
    // once.
    for (Cell c = a;; c = {c.x + dx, c.z + dz}) {
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
      if (c == b || (dx == 0 && dz == 0)) break;
    }
  }
  return out;
}

const char* side_name(Side s) {
  switch (s) {
    case Side::Bottom: return "bottom";
    case Side::Right: return "right";
    case Side::Top: return "top";
    case Side::Left: return "left";
  }
  return "?";
}

const char* facing_name(Facing f) {
  switch (f) {
    case Facing::Right: return "right";
    case Facing::Left: return "left";
    case Facing::Up: return "up";
    case Facing::Down: return "down";
  }
  return "?";
}

}  // namespace content::jam
