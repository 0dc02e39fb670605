#include "content/levels/level_checker.h"

#include <cmath>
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

  // The bot drives the line to its end, so the end must lie beyond the finish line.
  engine::Vec3 ahead = engine::Quat::euler(finish->rot) * engine::Vec3::forward();
  const RoutePoint& last = level.route.back();
  if (engine::dot(last.at - finish->at, ahead) <= 0)
    return r.fail("route[" + std::to_string(level.route.size() - 1) + "]", "at",
                  "the route must end past the finish " + object_of(level, *finish));
}

}  // namespace content::levels
