#include "content/jam/jam_solver.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <sstream>
#include <unordered_map>

namespace content::jam {
namespace {

constexpr unsigned char kGone = 0xff;

// A position: each car's lowest cell along its own axis (kGone once out), then one flag
// byte per car for "marked to start again" (a blocker stopped it).
using State = std::string;

struct Board {
  const JamLevel& level;
  int n;
  std::vector<int> grid;  // -1 free, -2 obstacle, else the car index
  // Cells of pedestrians' legs along a row (along x) and along a column (along z).
  std::vector<Cell> walk_x, walk_z;

  explicit Board(const JamLevel& l) : level(l), n(static_cast<int>(l.cars.size())) {
    for (const JamPedestrian& p : l.pedestrians)
      for (std::size_t k = 0; k < p.waypoints.size(); ++k) {
        JamPedestrian leg{p.name, {p.waypoints[k], p.waypoints[(k + 1) % p.waypoints.size()]}};
        auto& into = leg.waypoints[0].z == leg.waypoints[1].z ? walk_x : walk_z;
        for (Cell c : walkway(leg)) into.push_back(c);
      }
  }

  // A pedestrian walks this cell along the car's own axis: sliding along it the car
  // would run the walker down whenever it went, so the plan never does.
  bool walked_along(const JamCar& car, Cell c) const {
    const auto& w = car.horizontal() ? walk_x : walk_z;
    return std::find(w.begin(), w.end(), c) != w.end();
  }

  bool inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < level.width && c.z < level.height; }
  int& at(Cell c) { return grid[static_cast<std::size_t>(c.z * level.width + c.x)]; }

  static Cell lowest(const JamCar& car, int pos) {
    return car.horizontal() ? Cell{pos, car.cell.z} : Cell{car.cell.x, pos};
  }

  void fill(const State& s) {
    grid.assign(static_cast<std::size_t>(level.width * level.height), -1);
    for (Cell o : level.obstacles) at(o) = -2;
    for (int i = 0; i < n; ++i) {
      auto pos = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
      if (pos == kGone) continue;
      JamCar c = level.cars[static_cast<std::size_t>(i)];
      c.cell = lowest(c, pos);
      for (int k = 0; k < c.length; ++k) at(c.at(k)) = i;
    }
  }

  bool blocked_edge(const JamCar& car, int sign) const {
    Side side = car.horizontal() ? (sign > 0 ? Side::Right : Side::Left) : (sign > 0 ? Side::Top : Side::Bottom);
    int line = car.horizontal() ? car.cell.z : car.cell.x;
    return std::any_of(level.blockers.begin(), level.blockers.end(),
                       [&](const JamBlocker& b) { return b.side == side && b.at == line; });
  }
};

const char* swipe_name(const JamCar& car, int sign) {
  if (car.horizontal()) return sign > 0 ? "right" : "left";
  return sign > 0 ? "up" : "down";
}

// One swipe of car i along grid sign `sign` from position s; false when nothing changes
// or the plan would not use it (see the header).
bool slide(Board& b, const State& s, int i, int sign, State& next, JamMove& move) {
  auto ui = static_cast<std::size_t>(i);
  auto pos0 = static_cast<unsigned char>(s[ui]);
  if (pos0 == kGone) return false;
  bool marked = s[static_cast<std::size_t>(b.n) + ui] != 0;
  JamCar car = b.level.cars[ui];
  car.cell = Board::lowest(car, pos0);
  int pos = pos0;
  move = {i, swipe_name(car, sign), false, {}};
  for (int k = 0; k < car.length; ++k) move.swept.push_back(car.at(k));
  int limit = car.horizontal() ? b.level.width : b.level.height;
  for (;;) {
    int front = sign > 0 ? pos + car.length : pos - 1;
    if (front < 0 || front >= limit) break;  // over the edge
    Cell f = car.horizontal() ? Cell{front, car.cell.z} : Cell{car.cell.x, front};
    if (b.walked_along(car, f)) return false;
    if (b.at(f) != -1) {
      if (pos == pos0 || marked) return false;
      next = s;
      next[ui] = static_cast<char>(pos);
      return true;
    }
    pos += sign;
    move.swept.push_back(f);
  }
  next = s;
  if (b.blocked_edge(car, sign) && !marked) {
    next[ui] = static_cast<char>(pos);
    next[static_cast<std::size_t>(b.n) + ui] = 1;
  } else {
    next[ui] = static_cast<char>(kGone);
    move.leaves = true;
  }
  return true;
}

bool won(const State& s, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) != kGone) return false;
  return true;
}

State start_state(const JamLevel& level) {
  State s;
  for (const JamCar& c : level.cars) s.push_back(static_cast<char>(c.horizontal() ? c.cell.x : c.cell.z));
  s.append(level.cars.size(), '\0');
  return s;
}

// The cars in the way of car i towards grid sign `sign` in the start position; false
// when an obstacle is in the way.
bool cars_in_way(const JamLevel& level, std::size_t i, int sign, std::vector<int>& out) {
  Board b(level);
  b.fill(start_state(level));
  const JamCar& car = level.cars[i];
  out.clear();
  int pos = car.horizontal() ? car.cell.x : car.cell.z;
  int limit = car.horizontal() ? level.width : level.height;
  for (int front = sign > 0 ? pos + car.length : pos - 1; front >= 0 && front < limit; front += sign) {
    Cell f = car.horizontal() ? Cell{front, car.cell.z} : Cell{car.cell.x, front};
    int who = b.at(f);
    if (who == -2) return false;
    if (who >= 0 && std::find(out.begin(), out.end(), who) == out.end()) out.push_back(who);
  }
  return true;
}

std::vector<int> depths(const JamLevel& level) {
  const std::size_t n = level.cars.size();
  const int kCycle = static_cast<int>(n);  // cars that wait on each other count as the deepest
  std::vector<int> d(n, INT_MAX);
  for (std::size_t round = 0; round <= n; ++round) {
    bool changed = false;
    for (std::size_t i = 0; i < n; ++i) {
      int best = INT_MAX;
      for (int sign : {1, -1}) {
        std::vector<int> way;
        if (!cars_in_way(level, i, sign, way)) continue;
        int worst = 0;
        for (int w : way) worst = std::max(worst, d[static_cast<std::size_t>(w)] == INT_MAX ? INT_MAX : d[static_cast<std::size_t>(w)] + 1);
        best = std::min(best, worst);
      }
      if (best < d[i]) d[i] = best, changed = true;
    }
    if (!changed) break;
  }
  for (int& x : d) x = std::min(x, kCycle);
  return d;
}

int crossings(const JamLevel& level, const std::vector<JamMove>& moves) {
  std::vector<Cell> walks;
  for (const JamPedestrian& p : level.pedestrians)
    for (Cell c : walkway(p)) walks.push_back(c);
  int count = 0;
  for (const JamMove& m : moves)
    if (std::any_of(m.swept.begin(), m.swept.end(),
                    [&](Cell c) { return std::find(walks.begin(), walks.end(), c) != walks.end(); }))
      ++count;
  return count;
}

}  // namespace

int free_cars_at_start(const JamLevel& level) {
  std::vector<int> d = depths(level);
  return static_cast<int>(std::count(d.begin(), d.end(), 0));
}

int blocking_depth(const JamLevel& level) {
  std::vector<int> d = depths(level);
  return d.empty() ? 0 : *std::max_element(d.begin(), d.end());
}

JamSolution solve(const JamLevel& level, long max_states) {
  JamSolution out;
  const int n = static_cast<int>(level.cars.size());
  struct Node {
    State state;
    int parent;
    JamMove move;
  };
  std::vector<Node> nodes;
  std::unordered_map<State, int> seen;
  nodes.push_back({start_state(level), -1, {}});
  seen.emplace(nodes[0].state, 0);
  Board board(level);
  int goal = won(nodes[0].state, n) ? 0 : -1;
  for (std::size_t head = 0; head < nodes.size() && goal < 0; ++head) {
    if (static_cast<long>(nodes.size()) > max_states) {
      out.why = "gave up after " + std::to_string(max_states) + " positions";
      break;
    }
    State s = nodes[head].state;
    board.fill(s);
    for (int i = 0; i < n && goal < 0; ++i)
      for (int sign : {1, -1}) {
        State next;
        JamMove move;
        if (!slide(board, s, i, sign, next, move)) continue;
        if (seen.count(next)) continue;
        int id = static_cast<int>(nodes.size());
        seen.emplace(next, id);
        nodes.push_back({next, static_cast<int>(head), std::move(move)});
        if (won(next, n)) {
          goal = id;
          break;
        }
      }
  }
  out.states = static_cast<long>(nodes.size());
  if (goal < 0) {
    if (out.why.empty()) out.why = "no sequence of swipes empties the car park";
    return out;
  }
  for (int at = goal; nodes[static_cast<std::size_t>(at)].parent >= 0; at = nodes[static_cast<std::size_t>(at)].parent)
    out.moves.push_back(nodes[static_cast<std::size_t>(at)].move);
  std::reverse(out.moves.begin(), out.moves.end());
  out.solved = true;
  JamRating& r = out.rating;
  r.min_swipes = static_cast<int>(out.moves.size());
  r.free_at_start = free_cars_at_start(level);
  r.blocking_depth = blocking_depth(level);
  r.pedestrian_crossings = crossings(level, out.moves);
  r.cars = n;
  r.difficulty = r.min_swipes + 2 * r.blocking_depth + 2 * r.pedestrian_crossings + (r.cars - r.free_at_start);
  return out;
}

std::string describe(const JamLevel& level, const JamSolution& s) {
  std::ostringstream o;
  o << "level \"" << level.title << "\": ";
  if (!s.solved) {
    o << "unsolvable: " << s.why << "\n";
    return o.str();
  }
  o << s.moves.size() << " swipes (" << s.states << " positions searched)\n";
  for (std::size_t k = 0; k < s.moves.size(); ++k) {
    const JamMove& m = s.moves[k];
    o << "  " << (k + 1) << ". " << level.cars[static_cast<std::size_t>(m.car)].name << " " << m.swipe
      << (m.leaves ? " (out)" : "") << "\n";
  }
  const JamRating& r = s.rating;
  o << "rating: min_swipes " << r.min_swipes << ", free_at_start " << r.free_at_start << ", blocking_depth "
    << r.blocking_depth << ", pedestrian_crossings " << r.pedestrian_crossings << ", cars " << r.cars
    << ", difficulty " << r.difficulty << "\n";
  return o.str();
}

}  // namespace content::jam
