/*
 * Turns the text of one level file into a LevelInfo or a single error line. parse_level drives it:
 * one JsonReader goes through the pieces, the intro and the route in turn, and carries the error
 * state they share, so each reader does nothing once an earlier step has failed. Only a level read
 * without a problem reaches check_level, which looks across pieces and route together. The same
 * source also works out how long an intro flight lasts and which slot a path stands for.
 */
#include "content/levels/level_loader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/levels/json_reader.h"
#include "content/levels/level_checker.h"
#include "content/levels/piece_kinds.h"

namespace content::data {

// False when the file cannot be opened, and `out` is then left as it was. An empty file is read as
// empty text, which the JSON parser turns down later. Binary mode keeps every byte, so positions
// in the text match the file.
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

constexpr float kFar = 5000;  // no point lies farther than this from the origin

// The intro is the level's "intro" field, never a piece of the list.
constexpr const char* kIntroName = "intro";

// Stops at the first bad piece; the ones before it stay in `level`, which parse_level then drops
// as a whole.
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
    // `i` has already moved on, so an unnamed piece at pieces[0] gets its kind plus "_1", while
    // messages go on counting from 0.
    if (!p.name.empty()) obj += " \"" + p.name + "\"";
    else p.name = kind + "_" + std::to_string(i);
    // Made-up names go into the set too, so a written name can clash with one. Names must be
    // unique because checkpoints are linked by them.
    if (!names.insert(p.name).second) return r.fail(obj, "name", "another piece has the same name");
    read_piece_fields(r, j, obj, p);
    if (!r.ok()) return;
    level.pieces.push_back(std::move(p));
  }
}

// "intro": {"speed": 20, "rotation": 1, "points": [{"at": [...], "rot": [...]}, ...]}
void read_intro(JsonReader& r, const Json& doc, LevelInfo& level) {
  // A level without an intro is fine: nothing is added and no error is set.
  if (!r.ok() || !r.has(doc, kIntroName)) return;
  const Json& j = doc[kIntroName];
  const std::string obj = kIntroName;
  if (!j.is_object()) return r.fail("level", kIntroName, "must be a JSON object");
  r.only_fields(j, obj, {"speed", "rotation", "points"});
  Piece p;
  p.kind = PieceKind::Intro;
  p.name = "new_zu_camera ani track";
  // The lower bound above zero matters, as intro_flight_seconds divides by this speed.
  p.speed = r.number(j, obj, "speed", false, 20, 0.5f, 500);
  p.rotation = r.number(j, obj, "rotation", false, 1, 0, 100);
  if (!r.ok()) return;
  auto it = j.find("points");
  if (it == j.end()) return r.fail(obj, "points", "missing");
  // Two points are the least that make a leg to fly, and they also guarantee that path.front()
  // below exists.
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
  // The camera object is placed at the piece's own position, so it starts on the first point.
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
    // Judged only when both flags were read without a problem.
    if (r.ok() && p.nitro && p.brake) r.fail(obj, "brake", "a point cannot ask for nitro and brake at once");
    if (!r.ok()) return;
    level.route.push_back(p);
  }
}

}  // namespace

// For points at 0, 10 and 30 m on a line and a speed of 10, the way out is 30 m and the way back
// 20 m: 30 / 10 + 20 / 40 = 3.5 seconds.
float intro_flight_seconds(const Piece& intro) {
  const auto& pts = intro.path;
  // Written as a negation so that a NaN speed gives 0 as well.
  if (pts.size() < 2 || !(intro.speed > 0)) return 0;
  float out = 0, back = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const float leg = engine::distance(pts[i - 1].at, pts[i].at);
    out += leg;
    if (i >= 2) back += leg;  // the way back stops as it turns for the first point
  }
  return out / intro.speed + back / (4 * intro.speed);
}

namespace {

// Where in the text a syntax error was found, as an editor counts: line and column
// from 1. `byte` is the parser's count of characters read, the last one the bad one.
std::string line_and_column(const std::string& text, std::size_t byte) {
  const std::size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(at - line_start + 1);
}

}  // namespace

// Exactly one of `level` and `error` is filled in the result.
LevelLoad parse_level(const std::string& json_text, const std::string& file, int mode, int index) {
  LevelLoad out;
  JsonReader r(file);
  Json doc;
  try {
    doc = Json::parse(json_text);
  } catch (const Json::parse_error& e) {
    r.fail("level", "(file)", "not valid JSON at " + line_and_column(json_text, e.byte));
  }
  // A bare list or number is valid JSON, but the field lookups below need an object.
  if (r.ok() && !doc.is_object()) r.fail("level", "(file)", "must be a JSON object");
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
    // Comes last, since its rules compare pieces with each other and with the route.
    if (r.ok()) check_level(level, r);
  }
  if (!r.ok()) out.error = "level data: " + r.error();
  else out.level = std::move(level);
  return out;
}

// A file that cannot be read gives an error of the same shape as a bad one, so callers handle one
// kind of failure.
LevelLoad load_level_file(const std::string& path, int mode, int index) {
  std::string text;
  if (!data::read_text_file(path, text)) {
    LevelLoad out;
    out.error = "level data: " + path + ": level: (file): cannot be read";
    return out;
  }
  return parse_level(text, path, mode, index);
}

// "mode1/level_01.json" gives index 0. "level_00" matches the pattern but would give -1, so it is
// refused, with mode and index already written; a path that does not match leaves both alone.
bool level_slot_from_path(const std::string& path, int& mode, int& index) {
  static const std::regex name(R"((^|.*/)mode([0-2])/level_([0-9]{2})\.json$)");
  std::smatch m;
  if (!std::regex_match(path, m, name)) return false;
  mode = std::stoi(m[2].str());
  index = std::stoi(m[3].str()) - 1;
  return index >= 0;
}

}  // namespace content::levels
