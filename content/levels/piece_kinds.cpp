/*
 * Turns a piece's JSON object into a filled-in Piece, driven by a table with one row per kind. The
 * caller sets the piece's kind first, for which piece_kind_from maps a name to a kind.
 * read_piece_fields then looks up the row, reads position and rotation, rejects fields the row
 * doesn't list, and hands the rest to the row's reader. Problems are kept in the shared JsonReader
 * instead of being returned, so reading goes on after a bad field and the caller has to ask the
 * reader whether it went well.
 */
#include "content/levels/piece_kinds.h"

#include <set>

#include "content/levels/level_checker.h"
#include "content/levels/piece_builders.h"
#include "game/car_levels/track_tags.h"

namespace content::levels {

namespace {

using engine::Vec3;
namespace tags = game::track_tags;

// Applied to each coordinate on its own, from -5000 to 5000, not to the straight-line distance.
constexpr float kFar = 5000;      // no piece lies farther than this from the origin
constexpr float kMaxSize = 2000;  // nor is longer than this

// The lower bound of 0.05 rules out zero and negative sides. Kinds with an optional size pass
// their own default as the fallback.
Vec3 size(PieceInput& in, bool required, Vec3 fallback = {}) {
  return in.r.vec3(in.j, in.obj, "size", required, fallback, 0.05f, kMaxSize);
}

std::string one_of(const std::set<std::string>& names) {
  std::string s;
  for (auto& n : names) s += (s.empty() ? "" : ", ") + ("\"" + n + "\"");
  return "must be one of " + s;
}

// The piece's "tag", one of those its kind may carry.
void tag(PieceInput& in, Piece& p) {
  p.tag = in.r.text(in.j, in.obj, "tag", true);
  // Copied into strings so that the lookup compares text, not the pointers the table holds.
  const std::set<std::string> allowed(in.tags.begin(), in.tags.end());
  // The ok() test keeps a tag that already failed to read from being reported a second time as
  // unknown.
  if (in.r.ok() && !allowed.count(p.tag))
    in.r.fail(in.obj, "tag", "unknown tag \"" + p.tag + "\"; " + one_of(allowed));
}

float number(PieceInput& in, const char* field, float fallback, float lo, float hi) {
  return in.r.number(in.j, in.obj, field, false, fallback, lo, hi);
}

void read_spinner(PieceInput& in, Piece& p) {
  p.size = size(in, false, {1, 1, 1});
  p.axes = in.r.text(in.j, in.obj, "axes", true);
  std::set<char> seen;
  // insert().second is false for a repeated letter, so "zx" passes while "xyx" fails at its third
  // letter. The break keeps it to one message per piece.
  for (char c : p.axes)
    if ((c != 'x' && c != 'y' && c != 'z') || !seen.insert(c).second) {
      in.r.fail(in.obj, "axes", "must be letters from \"xyz\", each at most once");
      break;
    }
  p.speed = number(in, "speed", 5, -720, 720);
}

// The tag has to be read before the size, because the default size depends on it. An unknown tag
// gets the last default, but its failure is already kept by then.
void read_prop(PieceInput& in, Piece& p) {
  tag(in, p);
  Vec3 look = p.tag == tags::kFootball ? Vec3{0.7f, 0.7f, 0.7f}
                                       : (p.tag == tags::kBottle ? Vec3{0.3f, 0.8f, 0.3f} : Vec3{0.8f, 1.1f, 0.8f});
  p.size = size(in, false, look);
  p.mass = number(in, "mass", 5, 0.1f, 500);
}

// Rows are filled by position, so the trailing arguments must follow the member order of
// PieceKindInfo. A field that a reader uses must also be in the row's field list, or files that
// set it are rejected. The tags are spans that own nothing, so their arrays must outlive the
// table.
std::vector<PieceKindInfo> make_kinds() {
  using K = PieceKind;
  std::vector<PieceKindInfo> k;
  k.push_back({K::Road, "road", {"size"}, {}, [](PieceInput& in, Piece& p) { p.size = size(in, true); },
               pieces::build_surface});
  k.push_back({K::Ramp, "ramp", {"size", "landing"}, {},
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, true);
                 // The shortcut check predicts no flight off the lip of a ramp marked as a
                 // landing.
                 p.landing = in.r.boolean(in.j, in.obj, "landing", false);
               },
               pieces::build_surface, /*needs_rot=*/true});
  k.push_back({K::Zone, "zone", {"size", "tag"}, tags::kZones,
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, true);
                 tag(in, p);
               },
               pieces::build_zone});
  k.push_back({K::Obstacle, "obstacle", {"size", "tag"}, tags::kObstacles,
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, true);
                 tag(in, p);
               },
               pieces::build_obstacle});
  k.push_back({K::Prop, "prop", {"size", "tag", "mass"}, tags::kProps, read_prop, pieces::build_prop});
  k.push_back({K::Coin, "coin", {"speed"}, {},
               [](PieceInput& in, Piece& p) { p.speed = number(in, "speed", 5, 0, 100); }, pieces::build_coin});
  // With no fields and no reader, such a piece takes only the common fields; a "size" here is an
  // error.
  k.push_back({K::Star, "star", {}, {}, nullptr, pieces::build_star});
  k.push_back({K::Magnet, "magnet", {}, {}, nullptr, pieces::build_magnet});
  k.push_back({K::Heart, "heart", {}, {}, nullptr, pieces::build_heart});
  k.push_back({K::Checkpoint, "checkpoint", {"size"}, {},
               [](PieceInput& in, Piece& p) { p.size = size(in, false, {10, 4, 1}); }, pieces::build_checkpoint});
  k.push_back({K::CpGetter, "cpgetter", {"size", "next"}, {},
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, false, {10, 4, 1});
                 p.next = in.r.text(in.j, in.obj, "next", false);
               },
               pieces::build_cpgetter, false, false, nullptr, check_cpgetter_next});
  k.push_back({K::Reset, "reset", {"size"}, {}, [](PieceInput& in, Piece& p) { p.size = size(in, false, {10, 4, 1}); },
               pieces::build_checkpoint});
  k.push_back({K::Hammer, "hammer", {"size", "period"}, {},
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, false, {6, 5, 2});
                 p.period = number(in, "period", 2, 0.5f, 10);
               },
               pieces::build_hammer});
  k.push_back({K::ExplosiveBarrel, "explosive_barrel", {"delay", "radius", "power"}, {},
               [](PieceInput& in, Piece& p) {
                 // Fixed here and not in the field list, so a level file can't resize a barrel.
                 p.size = {0.8f, 1.1f, 0.8f};
                 p.delay = number(in, "delay", 0.5f, 0, 10);
                 p.radius = number(in, "radius", 30, 0.1f, 100);
                 p.power = number(in, "power", 10, 0, 10000);
               },
               pieces::build_explosive_barrel});
  k.push_back({K::DecoCar, "deco_car", {"cars"}, {},
               [](PieceInput& in, Piece& p) { p.cars = in.r.integer(in.j, in.obj, "cars", false, 5, 1, 5); },
               pieces::build_deco_car});
  k.push_back({K::Rotator, "rotator", {"size", "target"}, {},
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, false, {1, 1, 1});
                 p.target = in.r.vec3(in.j, in.obj, "target", true, {}, -kFar, kFar);
               },
               pieces::build_rotator});
  k.push_back({K::Spinner, "spinner", {"size", "axes", "speed"}, {}, read_spinner, pieces::build_spinner});
  k.push_back({K::Finish, "finish", {"size", "dancepos"}, {},
               [](PieceInput& in, Piece& p) {
                 p.size = size(in, false, {12, 6, 2});
                 // Optional, but must be valid once given. When it is absent, the Piece keeps its
                 // own initial value.
                 if (in.r.has(in.j, "dancepos"))
                   p.dancepos = in.r.vec3(in.j, in.obj, "dancepos", true, {}, -kFar, kFar);
               },
               pieces::build_finish, false, /*ends_level=*/true});
  k.push_back({K::Start, "start", {"scene_time"}, {},
               [](PieceInput& in, Piece& p) { p.scene_time = number(in, "scene_time", 0, 0, 30); },
               pieces::build_start, false, false, "start point"});
  k.push_back({K::WalkUp, "walkup", {"size"}, {}, [](PieceInput& in, Piece& p) { p.size = size(in, false, {4, 3, 4}); },
               pieces::build_walkup});
  k.push_back({K::FailZone, "fail_zone", {"size"}, {}, [](PieceInput& in, Piece& p) { p.size = size(in, true); },
               pieces::build_fail_zone, false, false, nullptr, check_fail_zone_clear});
  // Read from the file's "intro" by the loader, never from the piece list.
  k.push_back({K::Intro, "intro", {}, {}, nullptr, pieces::build_intro});
  return k;
}

}  // namespace

const std::vector<PieceKindInfo>& piece_kinds() {
  // Built on the first call and kept for the whole run, so references to its rows stay valid.
  static const std::vector<PieceKindInfo> kinds = make_kinds();
  return kinds;
}

const PieceKindInfo& piece_kind_info(PieceKind k) {
  for (const PieceKindInfo& info : piece_kinds())
    if (info.kind == k) return info;
  return piece_kinds().back();  // every kind has its entry; the table test sees to it
}

const char* piece_kind_name(PieceKind k) { return piece_kind_info(k).name; }

std::optional<PieceKind> piece_kind_from(const std::string& name) {
  // Skipping the intro makes "intro" in a piece list come back empty, just like an unknown name.
  for (const PieceKindInfo& info : piece_kinds())
    if (info.kind != PieceKind::Intro && name == info.name) return info.kind;
  return std::nullopt;
}

void read_piece_fields(data::JsonReader& r, const data::Json& j, const std::string& obj, Piece& p) {
  const PieceKindInfo& info = piece_kind_info(p.kind);
  p.at = r.vec3(j, obj, "at", true, {}, -kFar, kFar);
  // Required only for kinds that set needs_rot, such as ramps; for others it falls back to no
  // rotation.
  p.rot = r.vec3(j, obj, "rot", info.needs_rot, {}, -360, 360);
  std::vector<const char*> known{"kind", "name", "at", "rot"};
  known.insert(known.end(), info.fields.begin(), info.fields.end());
  r.only_fields(j, obj, known);
  // Holds references to this call's arguments, so a reader must not keep it after returning.
  PieceInput in{r, j, obj, info.tags};
  if (info.read) info.read(in, p);
}

}  // namespace content::levels
