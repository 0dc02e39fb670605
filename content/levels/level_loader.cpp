#include "content/levels/level_loader.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/levels/json_reader.h"
#include "content/levels/level_checker.h"

namespace content::data {

bool read_text_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

}  // namespace content::data

namespace content::levels {

namespace {

using data::Json;
using data::JsonReader;
using engine::Vec3;

constexpr float kFar = 5000;      // no piece lies farther than this from the origin
constexpr float kMaxSize = 2000;  // nor is longer than this

struct KindName {
  PieceKind kind;
  const char* name;
};
constexpr std::array<KindName, 21> kKinds{{
    {PieceKind::Road, "road"},
    {PieceKind::Ramp, "ramp"},
    {PieceKind::Zone, "zone"},
    {PieceKind::Obstacle, "obstacle"},
    {PieceKind::Prop, "prop"},
    {PieceKind::Coin, "coin"},
    {PieceKind::Star, "star"},
    {PieceKind::Magnet, "magnet"},
    {PieceKind::Heart, "heart"},
    {PieceKind::Checkpoint, "checkpoint"},
    {PieceKind::CpGetter, "cpgetter"},
    {PieceKind::Reset, "reset"},
    {PieceKind::Hammer, "hammer"},
    {PieceKind::ExplosiveBarrel, "explosive_barrel"},
    {PieceKind::DecoCar, "deco_car"},
    {PieceKind::Rotator, "rotator"},
    {PieceKind::Spinner, "spinner"},
    {PieceKind::Finish, "finish"},
    {PieceKind::Start, "start"},
    {PieceKind::WalkUp, "walkup"},
    {PieceKind::FailZone, "fail_zone"},
}};
// The intro is the level's "intro" field, never a piece of the list.
constexpr const char* kIntroName = "intro";

// The tags the car's own components react to when it drives into a trigger box.
const std::set<std::string>& zone_tags() {
  static const std::set<std::string> tags{
      // the car player
      "lifeheart", "start_stunt", "End_stunt", "stunton", "stuntoff", "Finish", "Animation", "Animationn", "nos",
      "Stunt",
      // the track triggers
      "grip", "gg", "lose", "coin", "magnet", "star", "checkpoint", "reset", "sideon", "sideoff", "rigidon",
      "rigidoff",
      // the rider (bicycle levels): a free-style stunt in slow motion
      "FreeStyleAnimObj"};
  return tags;
}

std::string one_of(const std::set<std::string>& names) {
  std::string s;
  for (auto& n : names) s += (s.empty() ? "" : ", ") + ("\"" + n + "\"");
  return "must be one of " + s;
}

void read_tag(JsonReader& r, const Json& j, const std::string& obj, Piece& p, const std::set<std::string>& allowed) {
  p.tag = r.text(j, obj, "tag", true);
  if (r.ok() && !allowed.count(p.tag)) r.fail(obj, "tag", "unknown tag \"" + p.tag + "\"; " + one_of(allowed));
}

Vec3 read_size(JsonReader& r, const Json& j, const std::string& obj, bool required, Vec3 fallback) {
  return r.vec3(j, obj, "size", required, fallback, 0.05f, kMaxSize);
}

// The fields every piece may have, then those of its kind.
void read_piece(JsonReader& r, const Json& j, const std::string& obj, Piece& p) {
  p.at = r.vec3(j, obj, "at", true, {}, -kFar, kFar);
  p.rot = r.vec3(j, obj, "rot", p.kind == PieceKind::Ramp, {}, -360, 360);
  switch (p.kind) {
    case PieceKind::Road:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size"});
      p.size = read_size(r, j, obj, true, {});
      break;
    case PieceKind::Ramp:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "landing"});
      p.size = read_size(r, j, obj, true, {});
      p.landing = r.boolean(j, obj, "landing", false);
      break;
    case PieceKind::Zone:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "tag"});
      p.size = read_size(r, j, obj, true, {});
      read_tag(r, j, obj, p, zone_tags());
      break;
    case PieceKind::Obstacle:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "tag"});
      p.size = read_size(r, j, obj, true, {});
      read_tag(r, j, obj, p, {"Hurdle", "Barrier"});
      break;
    case PieceKind::Prop: {
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "tag", "mass"});
      read_tag(r, j, obj, p, {"Football", "Bottle", "Barrel"});
      Vec3 look = p.tag == "Football" ? Vec3{0.7f, 0.7f, 0.7f}
                                      : (p.tag == "Bottle" ? Vec3{0.3f, 0.8f, 0.3f} : Vec3{0.8f, 1.1f, 0.8f});
      p.size = read_size(r, j, obj, false, look);
      p.mass = r.number(j, obj, "mass", false, 5, 0.1f, 500);
      break;
    }
    case PieceKind::Coin:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "speed"});
      p.speed = r.number(j, obj, "speed", false, 5, 0, 100);
      break;
    case PieceKind::Star:
    case PieceKind::Magnet:
    case PieceKind::Heart:
    case PieceKind::Start:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "scene_time"});
      p.scene_time = r.number(j, obj, "scene_time", false, 0, 0, 30);
      break;
    case PieceKind::Checkpoint:
    case PieceKind::Reset:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size"});
      p.size = read_size(r, j, obj, false, {10, 4, 1});
      break;
    case PieceKind::CpGetter:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "next"});
      p.size = read_size(r, j, obj, false, {10, 4, 1});
      p.next = r.text(j, obj, "next", false);
      break;
    case PieceKind::Hammer:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "period"});
      p.size = read_size(r, j, obj, false, {6, 5, 2});
      p.period = r.number(j, obj, "period", false, 2, 0.5f, 10);
      break;
    case PieceKind::ExplosiveBarrel:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "delay", "radius", "power"});
      p.size = {0.8f, 1.1f, 0.8f};
      p.delay = r.number(j, obj, "delay", false, 0.5f, 0, 10);
      p.radius = r.number(j, obj, "radius", false, 30, 0.1f, 100);
      p.power = r.number(j, obj, "power", false, 10, 0, 10000);
      break;
    case PieceKind::DecoCar:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "cars"});
      p.cars = r.integer(j, obj, "cars", false, 5, 1, 5);
      break;
    case PieceKind::Rotator:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "target"});
      p.size = read_size(r, j, obj, false, {1, 1, 1});
      p.target = r.vec3(j, obj, "target", true, {}, -kFar, kFar);
      break;
    case PieceKind::Spinner: {
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "axes", "speed"});
      p.size = read_size(r, j, obj, false, {1, 1, 1});
      p.axes = r.text(j, obj, "axes", true);
      std::set<char> seen;
      for (char c : p.axes)
        if ((c != 'x' && c != 'y' && c != 'z') || !seen.insert(c).second) {
          r.fail(obj, "axes", "must be letters from \"xyz\", each at most once");
          break;
        }
      p.speed = r.number(j, obj, "speed", false, 5, -720, 720);
      break;
    }
    case PieceKind::Finish:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size", "dancepos"});
      p.size = read_size(r, j, obj, false, {12, 6, 2});
      if (r.has(j, "dancepos")) p.dancepos = r.vec3(j, obj, "dancepos", true, {}, -kFar, kFar);
      break;
    case PieceKind::WalkUp:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size"});
      p.size = read_size(r, j, obj, false, {4, 3, 4});
      break;
    case PieceKind::FailZone:
      r.only_fields(j, obj, {"kind", "name", "at", "rot", "size"});
      p.size = read_size(r, j, obj, true, {});
      break;
    case PieceKind::Intro: break;
  }
}

void read_pieces(JsonReader& r, const Json& doc, LevelInfo& level) {
  if (!r.ok()) return;
  auto it = doc.find("pieces");
  if (it == doc.end()) return r.fail("level", "pieces", "missing");
  if (!it->is_array() || it->empty()) return r.fail("level", "pieces", "must be a non-empty list");
  std::set<std::string> names;
  std::size_t i = 0;
  for (const Json& j : *it) {
    std::string obj = "pieces[" + std::to_string(i++) + "]";
    if (!j.is_object()) return r.fail(obj, "kind", "the piece must be a JSON object");
    std::string kind = r.text(j, obj, "kind", true);
    if (!r.ok()) return;
    auto k = piece_kind_from(kind);
    if (!k) return r.fail(obj, "kind", "unknown kind \"" + kind + "\"");
    Piece p;
    p.kind = *k;
    p.name = r.text(j, obj, "name", false);
    if (!p.name.empty()) obj += " \"" + p.name + "\"";
    else p.name = kind + "_" + std::to_string(i);
    if (!names.insert(p.name).second) return r.fail(obj, "name", "another piece has the same name");
    read_piece(r, j, obj, p);
    if (!r.ok()) return;
    level.pieces.push_back(std::move(p));
  }
}

// "intro": {"speed": 20, "rotation": 1, "points": [{"at": [...], "rot": [...]}, ...]}
void read_intro(JsonReader& r, const Json& doc, LevelInfo& level) {
  if (!r.ok() || !r.has(doc, kIntroName)) return;
  const Json& j = doc[kIntroName];
  const std::string obj = kIntroName;
  if (!j.is_object()) return r.fail("level", kIntroName, "must be a JSON object");
  r.only_fields(j, obj, {"speed", "rotation", "points"});
  Piece p;
  p.kind = PieceKind::Intro;
  p.name = "new_zu_camera ani track";
  p.speed = r.number(j, obj, "speed", false, 20, 0.5f, 500);
  p.rotation = r.number(j, obj, "rotation", false, 1, 0, 100);
  if (!r.ok()) return;
  auto it = j.find("points");
  if (it == j.end()) return r.fail(obj, "points", "missing");
  if (!it->is_array() || it->size() < 2 || it->size() > 32)
    return r.fail(obj, "points", "must be a list of 2 to 32 points");
  std::size_t i = 0;
  for (const Json& q : *it) {
    const std::string at = obj + ".points[" + std::to_string(i++) + "]";
    if (!q.is_object()) return r.fail(at, "at", "the point must be a JSON object");
    r.only_fields(q, at, {"at", "rot"});
    IntroPoint point;
    point.at = r.vec3(q, at, "at", true, {}, -kFar, kFar);
    point.rot = r.vec3(q, at, "rot", false, {}, -360, 360);
    if (!r.ok()) return;
    p.path.push_back(point);
  }
  p.at = p.path.front().at;
  p.rot = p.path.front().rot;
  level.pieces.push_back(std::move(p));
}

void read_route(JsonReader& r, const Json& doc, LevelInfo& level) {
  if (!r.ok()) return;
  auto it = doc.find("route");
  if (it == doc.end()) return r.fail("level", "route", "missing");
  if (!it->is_array() || it->size() < 2) return r.fail("level", "route", "must be a list of at least 2 points");
  std::size_t i = 0;
  for (const Json& j : *it) {
    std::string obj = "route[" + std::to_string(i++) + "]";
    if (!j.is_object()) return r.fail(obj, "at", "the point must be a JSON object");
    r.only_fields(j, obj, {"at", "speed_kmh", "nitro", "brake"});
    RoutePoint p;
    p.at = r.vec3(j, obj, "at", true, {}, -kFar, kFar);
    p.speed_kmh = r.number(j, obj, "speed_kmh", true, 60, 0, 250);
    p.nitro = r.boolean(j, obj, "nitro", false);
    p.brake = r.boolean(j, obj, "brake", false);
    if (r.ok() && p.nitro && p.brake) r.fail(obj, "brake", "a point cannot ask for nitro and brake at once");
    if (!r.ok()) return;
    level.route.push_back(p);
  }
}

}  // namespace

const char* piece_kind_name(PieceKind k) {
  if (k == PieceKind::Intro) return kIntroName;
  for (auto& kn : kKinds)
    if (kn.kind == k) return kn.name;
  return "?";
}

float intro_flight_seconds(const Piece& intro) {
  const auto& pts = intro.path;
  if (pts.size() < 2 || !(intro.speed > 0)) return 0;
  float out = 0, back = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const float leg = engine::distance(pts[i - 1].at, pts[i].at);
    out += leg;
    if (i >= 2) back += leg;  // the way back stops as it turns for the first point
  }
  return out / intro.speed + back / (4 * intro.speed);
}

std::optional<PieceKind> piece_kind_from(const std::string& name) {
  for (auto& kn : kKinds)
    if (name == kn.name) return kn.kind;
  return std::nullopt;
}

LevelLoad parse_level(const std::string& json_text, const std::string& file, int mode, int index) {
  LevelLoad out;
  JsonReader r(file);
  Json doc = Json::parse(json_text, nullptr, false);
  if (doc.is_discarded()) r.fail("level", "(file)", "not valid JSON");
  else if (!doc.is_object()) r.fail("level", "(file)", "must be a JSON object");
  LevelInfo level;
  level.mode = mode;
  level.index = index;
  level.file = file;
  if (r.ok()) {
    r.only_fields(doc, "level", {"title", "pieces", "route", kIntroName});
    level.title = r.text(doc, "level", "title", true);
    read_pieces(r, doc, level);
    read_intro(r, doc, level);
    read_route(r, doc, level);
    if (r.ok()) check_level(level, r);
  }
  if (!r.ok()) out.error = "level data: " + r.error();
  else out.level = std::move(level);
  return out;
}

LevelLoad load_level_file(const std::string& path, int mode, int index) {
  std::string text;
  if (!data::read_text_file(path, text)) {
    LevelLoad out;
    out.error = "level data: " + path + ": level: (file): cannot be read";
    return out;
  }
  return parse_level(text, path, mode, index);
}

bool level_slot_from_path(const std::string& path, int& mode, int& index) {
  static const std::regex name(R"((^|.*/)mode([0-2])/level_([0-9]{2})\.json$)");
  std::smatch m;
  if (!std::regex_match(path, m, name)) return false;
  mode = std::stoi(m[2].str());
  index = std::stoi(m[3].str()) - 1;
  return index >= 0;
}

}  // namespace content::levels
