#include "content/levels/route_shortcuts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/levels/level_checker.h"
#include "engine/math/quat.h"

namespace content::levels {

namespace {

using engine::Vec3;

// The ground plan: x and z.
struct P2 {
  float x = 0, z = 0;
};

P2 plan(Vec3 v) { return {v.x, v.z}; }
float cross2(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }
float length2(P2 a, P2 b) { return std::hypot(a.x - b.x, a.z - b.z); }

using Quad = std::array<P2, 4>;

bool inside(const Quad& q, P2 p) {
  bool pos = false, neg = false;
  for (std::size_t i = 0; i < 4; ++i) {
    const float c = cross2(q[i], q[(i + 1) % 4], p);
    pos |= c > 0;
    neg |= c < 0;
  }
  return !(pos && neg);
}

float to_segment(P2 p, P2 a, P2 b) {
  const float dx = b.x - a.x, dz = b.z - a.z, len = dx * dx + dz * dz;
  const float t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len, 0.f, 1.f) : 0.f;
  return length2(p, {a.x + dx * t, a.z + dz * t});
}

float distance(const Quad& q, P2 p) {
  if (inside(q, p)) return 0;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < 4; ++i) best = std::min(best, to_segment(p, q[i], q[(i + 1) % 4]));
  return best;
}

// Two convex quads overlap unless one of their edges separates them.
bool overlap(const Quad& a, const Quad& b) {
  auto separated = [](const Quad& s, const Quad& o) {
    for (std::size_t i = 0; i < 4; ++i) {
      const P2 e0 = s[i], e1 = s[(i + 1) % 4], inner = s[(i + 2) % 4];
      const float side = cross2(e0, e1, inner);
      if (std::all_of(o.begin(), o.end(), [&](P2 p) { return cross2(e0, e1, p) * side < 0; })) return true;
    }
    return false;
  };
  return !separated(a, b) && !separated(b, a);
}

constexpr float kGravity = 9.81f;
// A player carries more speed than the test driver's line asks for.
constexpr float kPlayerSpeedFactor = 1.25f;
// Off any edge the car clears this much even without speed (its own length over a kerb),
// and climbs at most this much onto a higher stretch.
constexpr float kEdgeSlack = 2;
constexpr float kClimb = 0.5f;
constexpr float kSampleStep = 2;
// No car flies further than this.
constexpr float kFarthestJump = 150;

// A stretch of road or a ramp: its top face, where along the route the line is over it,
// and how fast a car may come onto it.
struct Ground {
  const Piece* piece = nullptr;
  Quad quad;
  std::vector<Vec3> rim;  // points of the top face's edge, every few metres
  float top_low = 0, top_high = 0;
  P2 box_lo, box_hi;  // the quad's bounds on the plan
  float lo = 0, hi = -1;  // along the route; hi < lo when the line never passes over it
  std::vector<std::size_t> over;  // the line's samples over it
  float speed = 0;        // metres per second
  // A take-off ramp: its lip, the way it throws the car and how steeply.
  bool kicker = false;
  Vec3 lip;
  P2 ahead;
  float angle = 0;
  float half_width = 0;
  bool on_route() const { return hi >= lo; }
};

Ground ground_of(const Piece& p) {
  Ground g;
  g.piece = &p;
  const engine::Quat turn = engine::Quat::euler(p.rot);
  const Vec3 h = p.size / 2.f;
  const std::array<Vec3, 4> local{Vec3{-h.x, h.y, -h.z}, Vec3{h.x, h.y, -h.z}, Vec3{h.x, h.y, h.z}, Vec3{-h.x, h.y, h.z}};
  std::array<Vec3, 4> top;
  for (std::size_t i = 0; i < 4; ++i) top[i] = p.at + turn * local[i];
  g.top_low = std::numeric_limits<float>::max();
  g.top_high = std::numeric_limits<float>::lowest();
  g.box_lo = {g.top_low, g.top_low};
  g.box_hi = {g.top_high, g.top_high};
  for (std::size_t i = 0; i < 4; ++i) {
    g.quad[i] = plan(top[i]);
    g.top_low = std::min(g.top_low, top[i].y);
    g.top_high = std::max(g.top_high, top[i].y);
    g.box_lo = {std::min(g.box_lo.x, g.quad[i].x), std::min(g.box_lo.z, g.quad[i].z)};
    g.box_hi = {std::max(g.box_hi.x, g.quad[i].x), std::max(g.box_hi.z, g.quad[i].z)};
    const Vec3 a = top[i], b = top[(i + 1) % 4];
    const int n = std::max(1, static_cast<int>(std::ceil(engine::distance(a, b) / kSampleStep)));
    for (int k = 0; k < n; ++k) g.rim.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
  }
  if (p.kind == PieceKind::Ramp && !p.landing) {
    // The lip is the middle of the higher end; the car leaves it towards that end.
    const Vec3 near_end = (top[0] + top[1]) / 2.f, far_end = (top[2] + top[3]) / 2.f;
    const Vec3 low = near_end.y <= far_end.y ? near_end : far_end, high = near_end.y <= far_end.y ? far_end : near_end;
    const float run = std::hypot(high.x - low.x, high.z - low.z), rise = high.y - low.y;
    if (run > 0 && rise > 0.05f * run) {
      g.kicker = true;
      g.lip = high;
      g.ahead = {(high.x - low.x) / run, (high.z - low.z) / run};
      g.angle = std::atan2(rise, run);
      g.half_width = h.x;
    }
  }
  return g;
}

// How far a car thrown at `speed` and `angle` flies before it has fallen `drop` below
// where it left (a negative drop: it lands higher).
float flight_reach(float speed, float angle, float drop) {
  const float up = speed * std::sin(angle), across = speed * std::cos(angle);
  const float d = up * up + 2 * kGravity * drop;
  if (d < 0) return 0;
  return across * (up + std::sqrt(d)) / kGravity;
}

// The driving line walked every few metres: where it is and how far along.
struct LineSample {
  Vec3 at;
  float along = 0;
  float speed_kmh = 0;
};

std::vector<LineSample> walk(const std::vector<RoutePoint>& route) {
  std::vector<LineSample> out;
  float run = 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const Vec3 a = route[i - 1].at, b = route[i].at;
    const float len = std::hypot(b.x - a.x, b.z - a.z);
    const int n = std::max(1, static_cast<int>(std::ceil(len / kSampleStep)));
    for (int k = i == 1 ? 0 : 1; k <= n; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(n);
      out.push_back({a + (b - a) * t, run + len * t, route[i].speed_kmh});
    }
    run += len;
  }
  return out;
}

// The line is over a piece where it passes above its top face, near its height.
bool line_over(const Piece& p, Vec3 at) {
  const Vec3 local = engine::Quat::euler(p.rot).inverse() * (at - p.at);
  const Vec3 h = p.size / 2.f;
  return std::fabs(local.x) <= h.x + 0.5f && std::fabs(local.z) <= h.z + 0.5f && local.y >= -h.y - 1.5f &&
         local.y <= h.y + 3;
}

std::string metres(float m) { return std::to_string(static_cast<int>(std::lround(m))) + " m"; }


// Where along the line a car is at `p` on a stretch the line passes over.
float along_at(const Ground& g, const std::vector<LineSample>& line, P2 p) {
  float best = std::numeric_limits<float>::max(), along = g.lo;
  for (std::size_t i : g.over)
    if (const float d = length2(plan(line[i].at), p); d < best) {
      best = d;
      along = line[i].along;
    }
  return along;
}

// A way from one stretch onto another without the road between: where along the line
// the car leaves and where it comes down.
struct Jump {
  float from = 0, to = 0;
  float skipped() const { return to - from; }
};

// The jump from `a` onto `b` that skips the most of the line (off an edge, or off a
// kicker's lip), if there is one. `from` tells where along the line a point of `a` is.
template <class From>
std::optional<Jump> longest_jump(const Ground& a, const Ground& b, const std::vector<LineSample>& line, From from) {
  // Nothing to do unless the boxes come within the longest jump there could be.
  const float highest_drop = a.top_high - b.top_low;
  float reach_most = kEdgeSlack + a.speed * std::sqrt(2 * std::max(highest_drop, 0.f) / kGravity);
  if (a.kicker) reach_most = std::max(reach_most, flight_reach(a.speed, a.angle, a.lip.y - b.top_low));
  reach_most = std::min(reach_most, kFarthestJump);
  auto near_box = [&](P2 lo, P2 hi, float margin) {
    return lo.x - margin <= b.box_hi.x && hi.x + margin >= b.box_lo.x && lo.z - margin <= b.box_hi.z &&
           hi.z + margin >= b.box_lo.z;
  };
  if ((highest_drop < -kClimb && !a.kicker) || !near_box(a.box_lo, a.box_hi, reach_most)) return std::nullopt;
  std::optional<Jump> best;
  auto consider = [&](P2 leave, P2 land) {
    const Jump j{from(leave), along_at(b, line, land)};
    if (!best || j.skipped() > best->skipped()) best = j;
  };
  for (const P2& c : b.quad)
    if (inside(a.quad, c) && std::fabs(a.top_low - b.top_low) < 6) consider(c, c);
  for (const Vec3& s : a.rim) {
    const float drop = s.y - b.top_low;
    if (drop < -kClimb || !near_box(plan(s), plan(s), reach_most)) continue;
    if (distance(b.quad, plan(s)) <= kEdgeSlack + a.speed * std::sqrt(2 * std::max(drop, 0.f) / kGravity))
      consider(plan(s), plan(s));
  }
  if (!a.kicker) return best;
  const float reach = flight_reach(a.speed, a.angle, a.lip.y - b.top_low);
  if (reach <= 0) return best;
  const P2 l = plan(a.lip), f = a.ahead, side{f.z, -f.x};
  const float w = a.half_width + 1;
  const Quad corridor{P2{l.x + side.x * w, l.z + side.z * w}, P2{l.x - side.x * w, l.z - side.z * w},
                      P2{l.x - side.x * w + f.x * reach, l.z - side.z * w + f.z * reach},
                      P2{l.x + side.x * w + f.x * reach, l.z + side.z * w + f.z * reach}};
  if (!overlap(corridor, b.quad)) return best;
  // It comes down anywhere in the corridor: at worst where the line over `b` is furthest on.
  std::optional<P2> land;
  float furthest = -1;
  for (std::size_t i : b.over)
    if (inside(corridor, plan(line[i].at)) && line[i].along > furthest) {
      furthest = line[i].along;
      land = plan(line[i].at);
    }
  consider(l, land ? *land : P2{l.x + f.x * reach, l.z + f.z * reach});
  return best;
}

// Plan cells, so that pieces and line samples are only paired with what lies near them
// and a long level is checked in time that grows with its size, not its square.
constexpr float kCell = 32;

class Grid {
 public:
  void add(P2 lo, P2 hi, std::size_t item) {
    for_cells(lo, hi, [&](long long key) { cells_[key].push_back(item); });
  }
  void add(P2 p, std::size_t item) { add(p, p, item); }
  // Each item in the cells the box touches (an item in several of them more than once).
  template <class F>
  void near(P2 lo, P2 hi, F each) const {
    for_cells(lo, hi, [&](long long key) {
      if (auto it = cells_.find(key); it != cells_.end())
        for (std::size_t i : it->second) each(i);
    });
  }

 private:
  template <class F>
  static void for_cells(P2 lo, P2 hi, F f) {
    const auto cell = [](float v) { return static_cast<long long>(std::floor(v / kCell)); };
    for (long long x = cell(lo.x); x <= cell(hi.x); ++x)
      for (long long z = cell(lo.z); z <= cell(hi.z); ++z) f(x * 1000003LL + z);
  }
  std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

// The furthest a car on `a` could get onto anything: off its highest edge down to the
// lowest stretch of the level, or off its lip.
float farthest_reach(const Ground& a, float lowest_top) {
  float reach = kEdgeSlack + a.speed * std::sqrt(2 * std::max(a.top_high - lowest_top, 0.f) / kGravity);
  if (a.kicker) reach = std::max(reach, flight_reach(a.speed, a.angle, a.lip.y - lowest_top));
  return std::min(reach, kFarthestJump);
}

}  // namespace

bool check_no_shortcut(const LevelInfo& level, data::JsonReader& r) {
  const std::vector<LineSample> line = walk(level.route);
  if (line.empty()) return true;
  float fastest = 0;
  Grid samples;
  for (std::size_t i = 0; i < line.size(); ++i) {
    fastest = std::max(fastest, line[i].speed_kmh);
    samples.add(plan(line[i].at), i);
  }

  std::vector<Ground> ground;
  for (const Piece& p : level.pieces)
    if (p.kind == PieceKind::Road || p.kind == PieceKind::Ramp) ground.push_back(ground_of(p));
  float lowest_top = std::numeric_limits<float>::max();
  for (Ground& g : ground) {
    lowest_top = std::min(lowest_top, g.top_low);
    samples.near({g.box_lo.x - 1, g.box_lo.z - 1}, {g.box_hi.x + 1, g.box_hi.z + 1}, [&](std::size_t i) {
      if (line_over(*g.piece, line[i].at)) g.over.push_back(i);
    });
    std::sort(g.over.begin(), g.over.end());
    g.over.erase(std::unique(g.over.begin(), g.over.end()), g.over.end());
    float top_speed = 0;
    for (std::size_t k = 0; k < g.over.size(); ++k) {
      if (k > 0 && line[g.over[k]].along - line[g.over[k - 1]].along > kShortcutMetres)
        return r.fail(piece_object(level, *g.piece), "at",
                      "the route passes over it twice (" + metres(line[g.over[k - 1]].along) + " and " +
                          metres(line[g.over[k]].along) + " along it): a shortcut"),
               false;
      top_speed = std::max(top_speed, line[g.over[k]].speed_kmh);
    }
    if (!g.over.empty()) {
      g.lo = line[g.over.front()].along;
      g.hi = line[g.over.back()].along;
    }
    g.speed = (g.over.empty() ? fastest : top_speed) * kPlayerSpeedFactor / 3.6f;
  }

  // Checkpoints, where the line passes closest to them, in order along it.
  struct Mark {
    float along;
    const Piece* piece;
  };
  std::vector<Mark> checkpoints;
  for (const Piece& p : level.pieces) {
    if (p.kind != PieceKind::Checkpoint && p.kind != PieceKind::CpGetter) continue;
    const auto nearest = std::min_element(line.begin(), line.end(), [&](const LineSample& a, const LineSample& b) {
      return length2(plan(a.at), plan(p.at)) < length2(plan(b.at), plan(p.at));
    });
    checkpoints.push_back({nearest->along, &p});
  }
  std::sort(checkpoints.begin(), checkpoints.end(), [](const Mark& a, const Mark& b) { return a.along < b.along; });

  // Every jump from one piece onto another near it.
  const std::size_t n = ground.size();
  Grid pieces;
  for (std::size_t i = 0; i < n; ++i) pieces.add(ground[i].box_lo, ground[i].box_hi, i);
  struct Edge {
    std::size_t from, onto;
    Jump jump;  // `jump.from` only counts when the car leaves a stretch of the line
  };
  std::vector<Edge> edges;
  std::vector<std::size_t> seen(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    const Ground& a = ground[i];
    const float reach = farthest_reach(a, lowest_top);
    const auto from = [&](P2 p) { return a.on_route() ? along_at(a, line, p) : 0.f; };
    pieces.near({a.box_lo.x - reach, a.box_lo.z - reach}, {a.box_hi.x + reach, a.box_hi.z + reach}, [&](std::size_t j) {
      if (j == i || seen[j] == i) return;
      seen[j] = i;
      if (const auto jump = longest_jump(a, ground[j], line, from)) edges.push_back({i, j, *jump});
    });
  }

  // Off the line (a plaza, a side ramp) a car is as early along it as the earliest
  // place it got on from; chains of such pieces pass that on.
  constexpr float kNever = std::numeric_limits<float>::max();
  std::vector<float> earliest(n, kNever);
  std::vector<std::vector<std::size_t>> out_of(n);
  for (std::size_t e = 0; e < edges.size(); ++e) out_of[edges[e].from].push_back(e);
  std::vector<std::size_t> work;
  for (const Edge& e : edges)
    if (ground[e.from].on_route() && !ground[e.onto].on_route() && e.jump.from < earliest[e.onto]) {
      earliest[e.onto] = e.jump.from;
      work.push_back(e.onto);
    }
  while (!work.empty()) {
    const std::size_t i = work.back();
    work.pop_back();
    for (std::size_t e : out_of[i])
      if (const std::size_t j = edges[e].onto; !ground[j].on_route() && earliest[i] < earliest[j]) {
        earliest[j] = earliest[i];
        work.push_back(j);
      }
  }

  for (const Edge& e : edges) {
    const Ground& a = ground[e.from];
    const Ground& b = ground[e.onto];
    if (!b.on_route() || (!a.on_route() && earliest[e.from] == kNever)) continue;
    const Jump jump{a.on_route() ? e.jump.from : earliest[e.from], e.jump.to};
    if (jump.skipped() <= 0) continue;
    const auto passed = std::lower_bound(checkpoints.begin(), checkpoints.end(), jump.from + 2,
                                         [](const Mark& m, float v) { return m.along <= v; });
    const bool past_one = passed != checkpoints.end() && passed->along < jump.to - 2;
    if (jump.skipped() <= kShortcutMetres && !past_one) continue;
    std::string what = "within a jump of " + piece_object(level, *b.piece) + ": a shortcut past " +
                       metres(jump.skipped()) + " of the route";
    if (past_one) what += " and " + piece_object(level, *passed->piece);
    return r.fail(piece_object(level, *a.piece), "at", what), false;
  }
  return true;
}

}  // namespace content::levels
