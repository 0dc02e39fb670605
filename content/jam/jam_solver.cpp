#include "content/jam/jam_solver.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <sstream>
#include <utility>

namespace content::jam {
namespace {

constexpr unsigned char kGone = 0xff;

// A position: each car's lowest cell along its own axis (kGone once out), then one flag
// byte per car for "marked to start again" (a blocker stopped it).
using State = std::string;

// The same position packed for the search's table: four bits a car (15 once out) and
// one flag bit a car; the loader keeps a level to 16 cars and 12 cells a side.
struct Key {
  std::uint64_t cars = 0;
  std::uint32_t flags = 0;
  bool operator==(const Key&) const = default;
};
std::uint64_t mix(const Key& k) {
  std::uint64_t x = k.cars ^ (std::uint64_t{k.flags} << 47) ^ k.flags;
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// The positions seen so far and their node numbers: open addressing, as the search asks
// it about every swipe of every position it looks at. A slot holds the key and its node
// together, so a look-up touches one cache line, not two.
class Seen {
 public:
  Seen() : slots_(kStart) {}
  // Asks the memory for the slot `k` starts its probe at, ahead of its look-up.
  void prefetch(const Key& k) const {
    __builtin_prefetch(&slots_[static_cast<std::size_t>(mix(k)) & (slots_.size() - 1)]);
  }
  // The node of `k`, adding it as `id` when it is new; second is true when it was new.
  std::pair<int, bool> emplace(const Key& k, int id) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    Slot& s = slots_[slot(k)];
    if (s.id >= 0) return {s.id, false};
    s = {k.cars, k.flags, id};
    ++count_;
    return {id, true};
  }

 private:
  struct Slot {
    std::uint64_t cars = 0;
    std::uint32_t flags = 0;
    int id = -1;
  };
  static constexpr std::size_t kStart = 1024;
  std::size_t slot(const Key& k) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(mix(k)) & mask;
    while (slots_[at].id >= 0 && !(slots_[at].cars == k.cars && slots_[at].flags == k.flags)) at = (at + 1) & mask;
    return at;
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    for (const Slot& s : old)
      if (s.id >= 0) slots_[slot({s.cars, s.flags})] = s;
  }
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

Key key_of(const State& s, int n) {
  Key k;
  for (int i = 0; i < n; ++i) {
    auto pos = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    k.cars |= static_cast<std::uint64_t>(pos == kGone ? 15 : pos) << (4 * i);
    if (s[static_cast<std::size_t>(n + i)]) k.flags |= 1u << i;
  }
  return k;
}

unsigned nibble(const Key& k, int i) { return static_cast<unsigned>((k.cars >> (4 * i)) & 15); }
Key with_car(Key k, int i, unsigned pos) {
  k.cars = (k.cars & ~(std::uint64_t{15} << (4 * i))) | (static_cast<std::uint64_t>(pos) << (4 * i));
  return k;
}
bool won(const Key& k, int n) {
  for (int i = 0; i < n; ++i)
    if (nibble(k, i) != 15) return false;
  return true;
}

struct Board {
  const JamLevel& level;
  int n;
  std::vector<int> grid;  // -1 free, -2 obstacle, else the car index
  // Cells pedestrians walk along a row (along x) and along a column (along z).
  std::vector<char> walk_x, walk_z;

  explicit Board(const JamLevel& l)
      : level(l),
        n(static_cast<int>(l.cars.size())),
        walk_x(static_cast<std::size_t>(l.width * l.height), 0),
        walk_z(static_cast<std::size_t>(l.width * l.height), 0) {
    for (const JamPedestrian& p : l.pedestrians)
      for (std::size_t k = 0; k < p.waypoints.size(); ++k) {
        JamPedestrian leg{p.name, {p.waypoints[k], p.waypoints[(k + 1) % p.waypoints.size()]}};
        auto& into = leg.waypoints[0].z == leg.waypoints[1].z ? walk_x : walk_z;
        for (Cell c : walkway(leg)) into[index(c)] = 1;
      }
  }

  std::size_t index(Cell c) const { return static_cast<std::size_t>(c.z * level.width + c.x); }
  bool inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < level.width && c.z < level.height; }
  int& at(Cell c) { return grid[index(c)]; }

  // A pedestrian walks this cell along the car's own axis: sliding along it the car
  // would run the walker down whenever it went, so the plan never does.
  bool walked_along(const JamCar& car, Cell c) const { return (car.horizontal() ? walk_x : walk_z)[index(c)] != 0; }

  static Cell lowest(const JamCar& car, int pos) {
    return car.horizontal() ? Cell{pos, car.cell.z} : Cell{car.cell.x, pos};
  }

  void fill(const Key& k) {
    grid.assign(static_cast<std::size_t>(level.width * level.height), -1);
    for (Cell o : level.obstacles) at(o) = -2;
    for (int i = 0; i < n; ++i) {
      unsigned pos = nibble(k, i);
      if (pos == 15) continue;
      JamCar c = level.cars[static_cast<std::size_t>(i)];
      c.cell = lowest(c, static_cast<int>(pos));
      for (int l = 0; l < c.length; ++l) at(c.at(l)) = i;
    }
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
// or the plan would not use it (see the header). With a move to fill in, it also says
// which cells the car covers on its way.
bool slide(Board& b, const Key& s, int i, int sign, Key& next, JamMove* move) {
  auto ui = static_cast<std::size_t>(i);
  unsigned pos0 = nibble(s, i);
  if (pos0 == 15) return false;
  bool marked = (s.flags >> i) & 1;
  JamCar car = b.level.cars[ui];
  car.cell = Board::lowest(car, static_cast<int>(pos0));
  int pos = static_cast<int>(pos0);
  if (move) {
    *move = {i, swipe_name(car, sign), false, {}};
    for (int k = 0; k < car.length; ++k) move->swept.push_back(car.at(k));
  }
  int limit = car.horizontal() ? b.level.width : b.level.height;
  for (;;) {
    int front = sign > 0 ? pos + car.length : pos - 1;
    if (front < 0 || front >= limit) break;  // over the edge
    Cell f = car.horizontal() ? Cell{front, car.cell.z} : Cell{car.cell.x, front};
    if (b.walked_along(car, f)) return false;
    if (b.at(f) != -1) {
      if (pos == static_cast<int>(pos0) || marked) return false;
      next = with_car(s, i, static_cast<unsigned>(pos));
      return true;
    }
    pos += sign;
    if (move) move->swept.push_back(f);
  }
  if (b.blocked_edge(car, sign) && !marked) {
    next = with_car(s, i, static_cast<unsigned>(pos));
    next.flags |= 1u << i;
  } else {
    next = with_car(s, i, 15);
    if (move) move->leaves = true;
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
  // Each position is kept once, with the swipe that first reached it.
  struct Node {
    Key key;
    int parent;
    signed char car, sign;
  };
  std::vector<Node> nodes;
  Seen seen;
  const State first = start_state(level);
  nodes.push_back({key_of(first, n), -1, -1, 0});
  seen.emplace(nodes[0].key, 0);
  Board board(level);
  int goal = won(first, n) ? 0 : -1;
  Key next;
  struct Step {
    Key key;
    signed char car, sign;
  };
  std::vector<Step> steps(static_cast<std::size_t>(2 * n));
  for (std::size_t head = 0; head < nodes.size() && goal < 0; ++head) {
    if (static_cast<long>(nodes.size()) > max_states) {
      out.why = "gave up after " + std::to_string(max_states) + " positions";
      break;
    }
    const Key s = nodes[head].key;
    board.fill(s);
    // Every swipe of this position first, so the table's slots for them are fetched
    // together while the search goes on; then each is looked up in swipe order.
    std::size_t count = 0;
    for (int i = 0; i < n; ++i)
      for (int sign : {1, -1})
        if (slide(board, s, i, sign, steps[count].key, nullptr)) {
          steps[count].car = static_cast<signed char>(i);
          steps[count].sign = static_cast<signed char>(sign);
          seen.prefetch(steps[count++].key);
        }
    for (std::size_t k = 0; k < count; ++k) {
      const Step& st = steps[k];
      auto [id, fresh] = seen.emplace(st.key, static_cast<int>(nodes.size()));
      if (!fresh) continue;
      nodes.push_back({st.key, static_cast<int>(head), st.car, st.sign});
      if (won(st.key, n)) {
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
  std::vector<int> path;
  for (int at = goal; nodes[static_cast<std::size_t>(at)].parent >= 0; at = nodes[static_cast<std::size_t>(at)].parent)
    path.push_back(at);
  std::reverse(path.begin(), path.end());
  // The moves again, now with the cells each one covers.
  for (int at : path) {
    const Node& node = nodes[static_cast<std::size_t>(at)];
    const Key from = nodes[static_cast<std::size_t>(node.parent)].key;
    board.fill(from);
    JamMove m;
    slide(board, from, node.car, node.sign, next, &m);
    out.moves.push_back(std::move(m));
  }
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
