#pragma once
// A parking-jam level as data: the car park's grid, its cars, obstacles, blockers,
// pedestrians and the exit. The solver, the scene builder, the bot and the tools all
// read the same struct, so what the solver proves is what the scene builds.
#include <string>
#include <vector>

namespace content::jam {

// Which way a car's front points. Right and Left lie along x (`Horizontal`), Up and
// Down along z.
enum class Facing { Right, Left, Up, Down };

// A cell of the grid: x from 0 (left) to width - 1, z from 0 (the player's side) to
// height - 1.
struct Cell {
  int x = 0, z = 0;
  bool operator==(const Cell&) const = default;
};

// The sides of the car park, where cars leave it and where the exit sits.
enum class Side { Bottom, Right, Top, Left };

struct JamCar {
  std::string name;
  Cell cell;        // the car's lowest cell (smallest x and z); it covers `length` cells
  int length = 2;   // along its own axis
  Facing facing = Facing::Up;
  float speed = 6;  // slide speed, cells per second
  bool horizontal() const { return facing == Facing::Right || facing == Facing::Left; }
  // The cell `i` (0 .. length - 1) of the car, from its lowest one.
  Cell at(int i) const { return horizontal() ? Cell{cell.x + i, cell.z} : Cell{cell.x, cell.z + i}; }
};

// Stops a car the first time it leaves the park over this side at this row or column.
struct JamBlocker {
  Side side = Side::Left;
  int at = 0;  // the row (left, right) or column (top, bottom) it guards
};

// Walks its waypoints in a loop, each leg straight along a row or a column.
struct JamPedestrian {
  std::string name;
  std::vector<Cell> waypoints;
};

struct JamLevel {
  std::string title;
  int width = 6, height = 6;
  Side exit = Side::Top;  // the exit leaves the lane in the middle of this side
  bool gate = false;      // a barrier gate at the exit
  std::vector<JamCar> cars;
  std::vector<Cell> obstacles;
  std::vector<JamBlocker> blockers;
  std::vector<JamPedestrian> pedestrians;
};

// The cells a pedestrian's loop covers, legs included.
std::vector<Cell> walkway(const JamPedestrian& p);

const char* side_name(Side s);
const char* facing_name(Facing f);

}  // namespace content::jam
