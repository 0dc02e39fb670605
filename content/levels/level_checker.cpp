#include "content/levels/level_checker.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "content/levels/piece_kinds.h"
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

// A car that leaves the road anywhere (over its side, past its end, off a jump) must
// come down into a fail zone, never fall for ever: under every surface and this much
// round it lies a fail zone's footprint, below the surface.
constexpr float kFallMargin = 10;
constexpr float kFallSampleStep = 5;

bool caught_below(const LevelInfo& level, engine::Vec3 point, float surface_bottom) {
  for (const Piece& f : level.pieces) {
    if (f.kind != PieceKind::FailZone) continue;
    const engine::Vec3 local = engine::Quat::euler(f.rot).inverse() * (point - f.at);
    if (std::fabs(local.x) <= f.size.x / 2 && std::fabs(local.z) <= f.size.z / 2 &&
        f.at.y + f.size.y / 2 < surface_bottom)
      return true;
  }
  return false;
}

// The first point round `p` (x and z; y at the surface) that nothing catches.
std::optional<engine::Vec3> uncaught_near(const LevelInfo& level, const Piece& p) {
  const engine::Quat turn = engine::Quat::euler(p.rot);
  const float hx = p.size.x / 2 + kFallMargin, hz = p.size.z / 2 + kFallMargin;
  const int nx = static_cast<int>(std::ceil(2 * hx / kFallSampleStep)), nz = static_cast<int>(std::ceil(2 * hz / kFallSampleStep));
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= nz; ++j) {
      const engine::Vec3 local(-hx + 2 * hx * static_cast<float>(i) / static_cast<float>(nx), 0,
                               -hz + 2 * hz * static_cast<float>(j) / static_cast<float>(nz));
      engine::Vec3 point = p.at + turn * local;
      point.y = p.at.y;
      if (!caught_below(level, point, p.at.y - p.size.y / 2)) return point;
    }
  return std::nullopt;
}

std::string object_of(const LevelInfo& level, const Piece& p) {
  for (std::size_t i = 0; i < level.pieces.size(); ++i)
    if (&level.pieces[i] == &p) return "pieces[" + std::to_string(i) + "] \"" + p.name + "\"";
  return "\"" + p.name + "\"";
}

}  // namespace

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

  for (const Piece& p : level.pieces) {
    if (p.kind != PieceKind::Road && p.kind != PieceKind::Ramp) continue;
    if (auto point = uncaught_near(level, p)) {
      char where[64];
      std::snprintf(where, sizeof where, "(%.0f, %.0f)", static_cast<double>(point->x), static_cast<double>(point->z));
      return r.fail(object_of(level, p), "at",
                    std::string("a car leaving it near ") + where +
                        " falls without reaching a fail zone (lay a fail_zone under the level)");
    }
  }

  // The bot drives the line to its end, so the end must lie beyond the finish line.
  engine::Vec3 ahead = engine::Quat::euler(finish->rot) * engine::Vec3::forward();
  const RoutePoint& last = level.route.back();
  if (engine::dot(last.at - finish->at, ahead) <= 0)
    return r.fail("route[" + std::to_string(level.route.size() - 1) + "]", "at",
                  "the route must end past the finish " + object_of(level, *finish));
}

}  // namespace content::levels
