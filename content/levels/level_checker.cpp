#include "content/levels/level_checker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "content/levels/piece_kinds.h"
#include "content/levels/route_shortcuts.h"
#include "engine/math/quat.h"
#include "game/car_levels/track_tags.h"

namespace content::levels {

namespace {

bool ends_the_level(const Piece& p) {
  if (piece_kind_info(p.kind).ends_level) return true;
  if (p.kind != PieceKind::Zone) return false;
  for (const char* tag : game::track_tags::kLevelEnds)
    if (p.tag == tag) return true;
  return false;
}

// Whether a point lies inside a piece's box (turned with the piece).
bool inside(const Piece& p, engine::Vec3 point) {
  const engine::Vec3 local = engine::Quat::euler(p.rot).inverse() * (point - p.at);
  return std::fabs(local.x) <= p.size.x / 2 && std::fabs(local.y) <= p.size.y / 2 &&
         std::fabs(local.z) <= p.size.z / 2;
}

// Whether a point lies over or under a piece's box: inside it in the piece's own
// horizontal axes (heights aside).
bool over(const Piece& p, engine::Vec3 point) {
  const engine::Vec3 local = engine::Quat::euler(p.rot).inverse() * (point - p.at);
  return std::fabs(local.x) <= p.size.x / 2 && std::fabs(local.z) <= p.size.z / 2;
}

bool is_ground(const Piece& p) { return p.kind == PieceKind::Road || p.kind == PieceKind::Ramp; }

// Where a point lies along the driving line: how far from it (on the ground plan) and
// how far along it the nearest point of the line is.
struct OnLine {
  float off = 1e9f;
  float along = 0;
};

OnLine on_line(const std::vector<RoutePoint>& route, engine::Vec3 p) {
  OnLine best;
  float run = 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    engine::Vec3 a = route[i - 1].at, ab = route[i].at - a;
    ab.y = 0;
    const float len = std::sqrt(engine::dot(ab, ab));
    engine::Vec3 ap = p - a;
    ap.y = 0;
    const float t = len > 0 ? std::clamp(engine::dot(ap, ab) / (len * len), 0.f, 1.f) : 0.f;
    const engine::Vec3 d = ap - ab * t;
    const float off = std::sqrt(engine::dot(d, d));
    if (off < best.off) best = {off, run + t * len};
    run += len;
  }
  return best;
}

// A car that leaves the road anywhere falls into a fail zone: every piece of ground,
// and the ground plan kFailMargin around it, lies over one that is lower than it.
// Points every few metres of the widened box stand for all of it.
constexpr float kFailMargin = 20;
constexpr float kFailStep = 8;

std::optional<engine::Vec3> uncaught_point(const std::vector<const Piece*>& floors, const Piece& ground) {
  const engine::Quat turn = engine::Quat::euler(ground.rot);
  const float half_x = ground.size.x / 2 + kFailMargin, half_z = ground.size.z / 2 + kFailMargin;
  const int nx = static_cast<int>(std::ceil(2 * half_x / kFailStep)), nz = static_cast<int>(std::ceil(2 * half_z / kFailStep));
  const float bottom = ground.at.y - ground.size.y / 2;
  for (int i = 0; i <= nx; ++i)
    for (int k = 0; k <= nz; ++k) {
      const engine::Vec3 local{-half_x + 2 * half_x * static_cast<float>(i) / static_cast<float>(nx), 0,
                               -half_z + 2 * half_z * static_cast<float>(k) / static_cast<float>(nz)};
      const engine::Vec3 q = ground.at + turn * local;
      const bool caught = std::any_of(floors.begin(), floors.end(), [&](const Piece* f) {
        return f->at.y + f->size.y / 2 < bottom && over(*f, q);
      });
      if (!caught) return q;
    }
  return std::nullopt;
}

// A checkpoint the driving line does not pass through cannot be reached along it.
constexpr float kOnLineMetres = 6;

bool is_checkpoint(const Piece& p) { return p.kind == PieceKind::Checkpoint || p.kind == PieceKind::CpGetter; }

std::string metres(float m) { return std::to_string(static_cast<int>(std::lround(m))) + " m"; }

std::string object_of(const LevelInfo& level, const Piece& p) { return piece_object(level, p); }

}  // namespace

std::string piece_object(const LevelInfo& level, const Piece& p) {
  for (std::size_t i = 0; i < level.pieces.size(); ++i)
    if (&level.pieces[i] == &p) return "pieces[" + std::to_string(i) + "] \"" + p.name + "\"";
  return "\"" + p.name + "\"";
}

bool check_cpgetter_next(const LevelInfo& level, const Piece& p, data::JsonReader& r, const std::string& obj) {
  if (p.next.empty()) return true;
  const Piece* next = nullptr;
  for (const Piece& q : level.pieces)
    if (q.name == p.next) next = &q;
  if (!next) return r.fail(obj, "next", "no piece is named \"" + p.next + "\""), false;
  if (next->kind != PieceKind::CpGetter || next == &p)
    return r.fail(obj, "next", "\"" + p.next + "\" is not another cpgetter checkpoint"), false;
  return true;
}

// A fail zone catches what falls off the track, never the driving line itself.
bool check_fail_zone_clear(const LevelInfo& level, const Piece& p, data::JsonReader& r, const std::string& obj) {
  for (std::size_t i = 0; i < level.route.size(); ++i)
    if (inside(p, level.route[i].at))
      return r.fail(obj, "at", "the route passes through it (route[" + std::to_string(i) + "])"), false;
  return true;
}

void check_level(const LevelInfo& level, data::JsonReader& r) {
  const Piece* finish = nullptr;
  std::set<PieceKind> seen;
  for (const Piece& p : level.pieces) {
    const PieceKindInfo& kind = piece_kind_info(p.kind);
    if (!finish && ends_the_level(p)) finish = &p;
    if (kind.at_most_one && !seen.insert(p.kind).second)
      return r.fail(object_of(level, p), "kind", std::string("a level has at most one ") + kind.at_most_one);
  }
  if (!finish) return r.fail("level", "pieces", "no finish (a \"finish\" piece or a zone tagged \"Finish\")");
  for (const Piece& p : level.pieces)
    if (const PieceCheck check = piece_kind_info(p.kind).check; check && !check(level, p, r, object_of(level, p)))
      return;

  // The bot drives the line to its end, so the end must lie beyond the finish line.
  engine::Vec3 ahead = engine::Quat::euler(finish->rot) * engine::Vec3::forward();
  const RoutePoint& last = level.route.back();
  if (engine::dot(last.at - finish->at, ahead) <= 0)
    return r.fail("route[" + std::to_string(level.route.size() - 1) + "]", "at",
                  "the route must end past the finish " + object_of(level, *finish));

  std::vector<const Piece*> floors;
  for (const Piece& p : level.pieces)
    if (p.kind == PieceKind::FailZone) floors.push_back(&p);
  for (const Piece& p : level.pieces) {
    if (!is_ground(p)) continue;
    if (auto q = uncaught_point(floors, p))
      return r.fail(object_of(level, p), "at",
                    "no fail zone below the ground at (" + metres(q->x) + ", " + metres(q->z) +
                        "): lay one under the whole track, " + metres(kFailMargin) + " wider than the road");
  }

  // Every checkpoint lies on the line, and the finish after all of them: the finish is
  // reached along the route, not past it.
  const OnLine at_finish = on_line(level.route, finish->at);
  if (at_finish.off > kOnLineMetres)
    return r.fail(object_of(level, *finish), "at", "off the route (" + metres(at_finish.off) + " from it)");
  for (const Piece& p : level.pieces) {
    if (!is_checkpoint(p)) continue;
    const OnLine at = on_line(level.route, p.at);
    if (at.off > kOnLineMetres)
      return r.fail(object_of(level, p), "at", "off the route (" + metres(at.off) + " from it): it cannot be reached");
    if (at.along > at_finish.along)
      return r.fail(object_of(level, p), "at", "after the finish along the route: it cannot be reached");
  }
  // Nor is it reached by jumping from one stretch onto another further along.
  check_no_shortcut(level, r);
}

}  // namespace content::levels
