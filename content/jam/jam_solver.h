#pragma once
// The parking-jam solver: a breadth-first search over the car park, one step per swipe,
// so the first win it finds uses the fewest swipes. The game, the tests, the bot and
// `stuntworks jam-solve` share it.
//
// The model is the car park on its grid. A swiped car slides along its axis until the
// next cell holds a car or an obstacle, or it crosses the park's edge onto the lane,
// from where it drives out (it is gone). A blocker on that edge stops it at the edge the
// first time and marks it to start again by itself at its next stop; such a marked car
// is only ever swiped out over the edge in the plan, since any other stop would send it
// off again by itself. Pedestrians do not change what a swipe does: crossing a
// pedestrian's walk only makes the swipe's timing matter, which the rating counts. A car
// never slides along a pedestrian's walk in the plan: the walker is always somewhere on
// that line.
#include <optional>
#include <string>
#include <vector>

#include "content/jam/jam_level.h"

namespace content::jam {

struct JamMove {
  int car = 0;            // index into JamLevel::cars
  std::string swipe;      // the screen swipe: "up", "down", "left" or "right"
  bool leaves = false;    // the car crosses the edge onto the lane
  std::vector<Cell> swept;  // the cells the car covers on its way, start and end included
};

struct JamRating {
  int min_swipes = 0;            // length of the shortest winning sequence
  int free_at_start = 0;         // cars one swipe takes out before anything else moves
  int blocking_depth = 0;        // the longest chain of cars that must go before a car can
  int pedestrian_crossings = 0;  // swipes of the solution that slide over a pedestrian's walk
  int cars = 0;
  // The figure the shipped levels must raise from level 1 to the last:
  // min_swipes + 2 x blocking_depth + 2 x pedestrian_crossings + (cars - free_at_start).
  int difficulty = 0;
};

struct JamSolution {
  bool solved = false;
  std::vector<JamMove> moves;
  JamRating rating;
  long states = 0;  // positions the search looked at
  std::string why;  // when not solved
};

// Stops after `max_states` positions (a level that large is a design mistake anyway).
JamSolution solve(const JamLevel& level, long max_states = 2'000'000);

// The rating parts that need no search (the counts of the start position).
int free_cars_at_start(const JamLevel& level);
int blocking_depth(const JamLevel& level);

// "Car3 up" lines and the rating, as `stuntworks jam-solve` prints them.
std::string describe(const JamLevel& level, const JamSolution& s);

}  // namespace content::jam
