/*
 * Reads parking-jam levels from JSON and checks them before anything can use them. parse_jam_level
 * reads the size first, because the checks on cells and blockers depend on it, then cars,
 * obstacles, blockers and pedestrians. Cars and obstacles mark their cells in a shared Occupancy,
 * which later overlaps and walkways are tested against. One JsonReader carries the failure state
 * through all of this, and the result holds either a level or an error. The shipped levels are
 * found by number, loaded on first use and kept.
 */
#include "content/jam/jam_loader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "content/build_list.h"
#include "content/levels/json_reader.h"
#include "engine/log/console.h"

namespace content::jam {
namespace {

using data::Json;
using data::JsonReader;

constexpr int kMinSize = 3;
constexpr int kMaxSize = 12;
constexpr int kMaxCars = 16;

// Holds references only, so the JsonReader and the level must outlive it. The level's size must be
// set before cell() is called, since cell() checks against it.
struct Reader {
  JsonReader& r;
  const JamLevel& level;

  // [x, z] inside the park.
  bool cell(const Json& v, const std::string& object, const std::string& field, Cell& out) {
    if (!r.ok()) return false;
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) {
      r.fail(object, field, "must be a list of 2 whole numbers [x, z]");
      return false;
    }
    // Compared as long long and narrowed only after the range check: 4294967296 cast to int first
    // could pass as 0.
    const long long x = v[0].get<long long>(), z = v[1].get<long long>();
    if (x < 0 || x >= level.width || z < 0 || z >= level.height) {
      r.fail(object, field,
             "must lie in the park (x 0 to " + std::to_string(level.width - 1) + ", z 0 to " +
                 std::to_string(level.height - 1) + ")");
      return false;
    }
    out = {static_cast<int>(x), static_cast<int>(z)};
    return true;
  }

  // Maps a text field to an enum value by exact match. The fallback is returned for an empty text
  // and also after a failure, so the caller must check r.ok() before relying on the result.
  template <class E>
  E choice(const Json& obj, const std::string& object, const char* field, bool required, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    std::string s = r.text(obj, object, field, required);
    if (!r.ok() || s.empty()) return fallback;
    for (auto& [n, e] : names)
      if (s == n) return e;
    std::string list;
    for (auto& [n, e] : names) list += (list.empty() ? "" : ", ") + std::string(n);
    r.fail(object, field, "must be one of " + list);
    return fallback;
  }
};

// Shared by the level's exit and the blockers, so both accept the same names. An error message
// lists them in this order.
const std::initializer_list<std::pair<const char*, Side>> kSides = {
    {"bottom", Side::Bottom}, {"right", Side::Right}, {"top", Side::Top}, {"left", Side::Left}};

// Names a car in error messages: index 2 gives cars[2], with the quoted name after it when there
// is one.
std::string car_object(std::size_t i, const std::string& name) {
  return "cars[" + std::to_string(i) + "]" + (name.empty() ? "" : " \"" + name + "\"");
}

// Which car or obstacle covers each cell, so overlaps and walkways can be checked.
class Occupancy {
 public:
  // One string per cell, row after row; an empty string means the cell is free.
  Occupancy(int w, int h) : w_(w), cells_(static_cast<std::size_t>(w * h)) {}
  // In a park 6 wide, cell [2, 1] is entry 1 * 6 + 2 = 8. The index is not checked, so the cell
  // must lie inside the park.
  std::string& at(Cell c) { return cells_[static_cast<std::size_t>(c.z * w_ + c.x)]; }

 private:
  int w_;
  std::vector<std::string> cells_;
};

// Appends the cars to the level and marks their cells. An early return can leave the level half
// filled; parse_jam_level drops it when the reader has failed.
void read_cars(Reader& rd, const Json& doc, JamLevel& level, Occupancy& occ) {
  JsonReader& r = rd.r;
  if (!doc.contains("cars")) return r.fail("level", "cars", "missing");
  const Json& cars = doc["cars"];
  if (!cars.is_array() || cars.empty()) return r.fail("level", "cars", "must be a non-empty list");
  if (cars.size() > kMaxCars) return r.fail("level", "cars", "at most " + std::to_string(kMaxCars) + " cars");
  std::set<std::string> names;
  for (std::size_t i = 0; i < cars.size() && r.ok(); ++i) {
    const Json& c = cars[i];
    JamCar car;
    // The name is peeked at before the fields are checked, so that errors about this car can
    // already show it. The type test comes first because get would throw on a value that is not a
    // string.
    std::string object = car_object(i, c.is_object() && c.contains("name") && c["name"].is_string()
                                           ? c["name"].get<std::string>()
                                           : "");
    r.only_fields(c, object, {"name", "cell", "length", "facing", "speed"});
    car.name = r.text(c, object, "name", true);
    if (r.ok() && !names.insert(car.name).second) return r.fail(object, "name", "another car has this name");
    car.length = r.integer(c, object, "length", false, 2, 2, 3);
    car.facing = rd.choice(c, object, "facing", true, Facing::Up,
                           {{"right", Facing::Right}, {"left", Facing::Left}, {"up", Facing::Up}, {"down", Facing::Down}});
    car.speed = r.number(c, object, "speed", false, 6, 1, 20);
    if (!r.ok()) return;
    // Tested before the lookup, because operator[] on a const JSON value needs the key to exist.
    if (!c.contains("cell")) return r.fail(object, "cell", "missing");
    if (!rd.cell(c["cell"], object, "cell", car.cell)) return;
    for (int k = 0; k < car.length; ++k) {
      Cell at = car.at(k);
      // The cell is the car's lowest, so it can only reach out at the high end: in a park 6 wide,
      // a horizontal car of 3 at x 4 covers 4, 5 and 6, and 6 fails. This must come before the
      // occupancy lookup, where x 6 would land on the first cell of the next row.
      if (at.x >= level.width || at.z >= level.height) return r.fail(object, "cell", "the car reaches out of the park");
      if (!occ.at(at).empty()) return r.fail(object, "cell", "overlaps " + occ.at(at));
      occ.at(at) = "car \"" + car.name + "\"";
    }
    level.cars.push_back(car);
  }
}

// Obstacles are optional. Each marks its cell, so a second one on the same cell is refused just as
// one under a car is.
void read_obstacles(Reader& rd, const Json& doc, JamLevel& level, Occupancy& occ) {
  JsonReader& r = rd.r;
  if (!doc.contains("obstacles")) return;
  const Json& list = doc["obstacles"];
  if (!list.is_array()) return r.fail("level", "obstacles", "must be a list");
  for (std::size_t i = 0; i < list.size() && r.ok(); ++i) {
    std::string object = "obstacles[" + std::to_string(i) + "]";
    Cell c;
    if (!rd.cell(list[i], object, "cell", c)) return;
    if (!occ.at(c).empty()) return r.fail(object, "cell", "overlaps " + occ.at(c));
    occ.at(c) = "an obstacle";
    level.obstacles.push_back(c);
  }
}

void read_blockers(Reader& rd, const Json& doc, JamLevel& level) {
  JsonReader& r = rd.r;
  if (!doc.contains("blockers")) return;
  const Json& list = doc["blockers"];
  if (!list.is_array()) return r.fail("level", "blockers", "must be a list");
  for (std::size_t i = 0; i < list.size() && r.ok(); ++i) {
    std::string object = "blockers[" + std::to_string(i) + "]";
    r.only_fields(list[i], object, {"side", "at"});
    JamBlocker b;
    b.side = rd.choice(list[i], object, "side", true, Side::Left, kSides);
    bool rows = b.side == Side::Left || b.side == Side::Right;
    // A left or right blocker guards a row, so its limit comes from the height; a top or bottom
    // one guards a column. In a park 6 wide and 8 high, that is 7 for the left side and 5 for the
    // top.
    b.at = r.integer(list[i], object, "at", true, 0, 0, (rows ? level.height : level.width) - 1);
    if (!r.ok()) return;
    // Only the same side and line together clash; left 2 and right 2 may both exist.
    for (const JamBlocker& o : level.blockers)
      if (o.side == b.side && o.at == b.at) return r.fail(object, "at", "another blocker guards this line");
    level.blockers.push_back(b);
  }
}

// Needs the cars and obstacles marked already. The walks themselves are not marked, so two
// pedestrians may cross.
void read_pedestrians(Reader& rd, const Json& doc, JamLevel& level, Occupancy& occ) {
  JsonReader& r = rd.r;
  if (!doc.contains("pedestrians")) return;
  const Json& list = doc["pedestrians"];
  if (!list.is_array()) return r.fail("level", "pedestrians", "must be a list");
  for (std::size_t i = 0; i < list.size() && r.ok(); ++i) {
    const Json& p = list[i];
    std::string object = "pedestrians[" + std::to_string(i) + "]";
    r.only_fields(p, object, {"name", "waypoints"});
    JamPedestrian ped;
    ped.name = r.text(p, object, "name", true);
    if (!r.ok()) return;
    if (!p.contains("waypoints")) return r.fail(object, "waypoints", "missing");
    const Json& wps = p["waypoints"];
    if (!wps.is_array() || wps.size() < 2) return r.fail(object, "waypoints", "must be a list of at least 2 cells");
    for (std::size_t k = 0; k < wps.size(); ++k) {
      Cell c;
      if (!rd.cell(wps[k], object, "waypoints[" + std::to_string(k) + "]", c)) return;
      ped.waypoints.push_back(c);
    }
    // Must run before walkway, which reaches the end of a leg only if it is straight. The index
    // wraps, so [0, 0], [3, 0], [3, 2] fails at waypoint 2: its leg back to the first is diagonal.
    for (std::size_t k = 0; k < ped.waypoints.size(); ++k) {
      Cell a = ped.waypoints[k], b = ped.waypoints[(k + 1) % ped.waypoints.size()];
      if (a == b || (a.x != b.x && a.z != b.z))
        return r.fail(object, "waypoints[" + std::to_string(k) + "]",
                      "each leg (the last back to the first too) must run straight along a row or a column");
    }
    // A pedestrian who starts against a parked car or walks into an obstacle would stand
    // there for good.
    for (Cell c : walkway(ped))
      if (!occ.at(c).empty())
        return r.fail(object, "waypoints", "the walk crosses " + occ.at(c) + " at [" + std::to_string(c.x) + ", " +
                                               std::to_string(c.z) + "]");
    level.pedestrians.push_back(ped);
  }
}

}  // namespace

JamLoad parse_jam_level(const std::string& json_text, const std::string& file) {
  JamLoad out;
  JsonReader r(file);
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested below.
  Json doc = Json::parse(json_text, nullptr, false);
  JamLevel level;
  if (doc.is_discarded()) r.fail("level", "(file)", "not valid JSON");
  else if (!doc.is_object()) r.fail("level", "(file)", "must be a JSON object");
  r.only_fields(doc, "level", {"title", "size", "exit", "gate", "cars", "obstacles", "blockers", "pedestrians"});
  level.title = r.text(doc, "level", "title", true);
  if (r.ok()) {
    const Json* size = doc.contains("size") ? &doc["size"] : nullptr;
    if (!size) r.fail("level", "size", "missing");
    else if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
             !(*size)[1].is_number_integer())
      r.fail("level", "size", "must be a list of 2 whole numbers [width, height]");
    else {
      const long long w = (*size)[0].get<long long>(), h = (*size)[1].get<long long>();
      // Both limits are allowed sizes. The test is done before the casts to int, so a huge number
      // cannot wrap into range.
      if (w < kMinSize || w > kMaxSize || h < kMinSize || h > kMaxSize)
        r.fail("level", "size", "each must be between " + std::to_string(kMinSize) + " and " + std::to_string(kMaxSize));
      else level.width = static_cast<int>(w), level.height = static_cast<int>(h);
    }
  }
  Reader rd{r, level};
  level.exit = rd.choice(doc, "level", "exit", false, Side::Top, kSides);
  level.gate = r.boolean(doc, "level", "gate", false);
  if (r.ok()) {
    // Built only once the size is known to be valid. Pedestrians come after cars and obstacles so
    // that their walks are tested against all of them.
    Occupancy occ(level.width, level.height);
    read_cars(rd, doc, level, occ);
    read_obstacles(rd, doc, level, occ);
    read_blockers(rd, doc, level);
    read_pedestrians(rd, doc, level, occ);
  }
  if (r.ok()) out.level = std::move(level);
  else out.error = "jam level: " + r.error();
  return out;
}

JamLoad load_jam_level_file(const std::string& path) {
  std::string text;
  if (!data::read_text_file(path, text)) return {std::nullopt, "jam level: " + path + ": level: (file): cannot be read"};
  return parse_jam_level(text, path);
}

// Counts up from level_01.json and stops at the first number without a regular file: with 01, 02
// and 04 present, only two are returned. The list is empty if the first is absent.
std::vector<std::string> jam_level_files(const std::string& dir) {
  std::vector<std::string> out;
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.json", n);
    std::filesystem::path p = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) break;
    out.push_back(p.string());
  }
  return out;
}

std::string jam_level_dir() { return (std::filesystem::path(data_dir()) / "jam").string(); }

// Loaded on the first call and kept until the program ends, so later changes to the files are not
// seen.
const std::vector<std::optional<JamLevel>>& shipped_jam_levels() {
  static const std::vector<std::optional<JamLevel>> levels = [] {
    std::vector<std::optional<JamLevel>> out;
    for (const std::string& f : jam_level_files(jam_level_dir())) {
      JamLoad load = load_jam_level_file(f);
      // A level that fails is reported but keeps its place as an empty optional, so entry i still
      // belongs to file number i + 1. Callers must test an entry before using it.
      if (!load.level) engine::console().error(load.error);
      out.push_back(std::move(load.level));
    }
    return out;
  }();
  return levels;
}

}  // namespace content::jam
