/*
 * Measures a level from its pieces and driving line, without running it. level_stats makes one
 * pass over the route for length and one over the pieces for the counts, and difficulty turns
 * those with the bot's time into one figure. difficulty_drops then compares such figures across a
 * set, in playing order.
 */
#include "content/levels/level_stats.h"

#include <cmath>

#include "engine/math/quat.h"
#include "game/car_levels/track_tags.h"

namespace content::levels {

namespace {

// For obstacles and props the tag decides: a barrier or a football adds nothing.
bool is_hazard(const Piece& p) {
  switch (p.kind) {
    case PieceKind::Hammer:
    case PieceKind::ExplosiveBarrel: return true;
    case PieceKind::Obstacle: return p.tag == game::track_tags::kHurdle;
    case PieceKind::Prop: return p.tag == game::track_tags::kBarrel;
    default: return false;
  }
}

bool is_ground(const Piece& p) { return p.kind == PieceKind::Road || p.kind == PieceKind::Ramp; }

// Whether a point lies inside a piece's box (turned with the piece), with some slack.
bool inside(const Piece& p, engine::Vec3 point, float slack) {
  // Undoing the piece's turn puts the point in the box's own axes, where half sizes can be
  // compared directly.
  const engine::Vec3 local = engine::Quat::euler(p.rot).inverse() * (point - p.at);
  return std::fabs(local.x) <= p.size.x / 2 + slack && std::fabs(local.y) <= p.size.y / 2 + slack &&
         std::fabs(local.z) <= p.size.z / 2 + slack;
}

// A take-off ramp whose lip has no road or ramp just beyond and below it: the car
// must fly to the other side.
bool is_gap(const LevelInfo& level, const Piece& kicker) {
  // A level kicker 8 m long at the origin has its lip 4 m ahead, so the point tested is 7 m ahead
  // and 0.75 m down.
  const engine::Quat turn = engine::Quat::euler(kicker.rot);
  engine::Vec3 ahead = turn * engine::Vec3::forward();
  const engine::Vec3 lip = kicker.at + ahead * (kicker.size.z / 2);
  // Flattened only after the lip is found: the lip follows the ramp's tilt, the step beyond it is
  // horizontal.
  ahead.y = 0;
  const engine::Vec3 below_flight = lip + ahead.normalized() * 3.f - engine::Vec3::up() * 0.75f;
  // The kicker is told apart by address, so it must be an element of level.pieces, not a copy.
  for (const Piece& p : level.pieces)
    if (&p != &kicker && is_ground(p) && inside(p, below_flight, 0.1f)) return false;
  return true;
}

}  // namespace

LevelStats level_stats(const LevelInfo& level) {
  LevelStats s;
  // Starting at 1 leaves the length 0 for an empty or one-point route.
  for (std::size_t i = 1; i < level.route.size(); ++i) {
    const engine::Vec3 d = level.route[i].at - level.route[i - 1].at;
    s.length_m += std::sqrt(engine::dot(d, d));
  }
  for (const Piece& p : level.pieces) {
    ++s.pieces[piece_kind_name(p.kind)];
    if (p.kind == PieceKind::Ramp && !p.landing) {
      ++s.jumps;
      if (is_gap(level, p)) ++s.gaps;
    }
    if (is_hazard(p)) ++s.hazards;
  }
  return s;
}

// With 500 m, 4 jumps, 1 gap, 5 hazards and 90 seconds this is 2.0 + 1.5 = 3.5. A line of no
// length counts no density.
float difficulty(const LevelStats& s, double bot_seconds) {
  const float per_100m = s.length_m > 0 ? 100.f * static_cast<float>(s.jumps + s.gaps + s.hazards) / s.length_m : 0.f;
  return per_100m + static_cast<float>(bot_seconds / 60.0);
}

// Figures 2.0, 1.8, 1.5 give index 2 alone: the first fall is 0.2, the second 0.3.
std::vector<std::size_t> difficulty_drops(const std::vector<float>& figures) {
  std::vector<std::size_t> out;
  for (std::size_t i = 1; i < figures.size(); ++i)
    if (figures[i] < figures[i - 1] - kDifficultyStep) out.push_back(i);
  return out;
}

}  // namespace content::levels
