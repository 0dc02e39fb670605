// Reading level files: what a good file gives, and one clear line for each way a file
// can be bad (the level is then left out, nothing crashes).
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <fstream>
#include <string>

#include "content/levels/car_catalogue.h"
#include "content/levels/level_loader.h"
#include "engine/log/console.h"

using content::levels::LevelLoad;
using content::levels::parse_level;
using content::levels::PieceKind;

namespace {

// A small good level; the cases below break one thing in it.
std::string good_level(const std::string& extra_piece = "", const std::string& route_end = "[0, 0, 120]") {
  // An extra piece has to start with a comma. It follows road, ramp, coin and finish, so it is
  // pieces[4] in the errors below, and a second one is pieces[5]; FailFloor moves back to stay
  // last. `route_end` is the JSON text of the last route point, which by default lies 20 m past
  // the finish at z = 100.
  return R"({"title": "Test",
  "pieces": [
    {"kind": "road", "name": "Road", "at": [0, -0.25, 50], "size": [12, 0.5, 120]},
    {"kind": "ramp", "name": "Kick", "at": [0, 1, 30], "rot": [-15, 0, 0], "size": [12, 0.5, 12]},
    {"kind": "coin", "at": [0, 0.9, 10]},
    {"kind": "finish", "name": "Finish", "at": [0, 2.5, 100]})" +
         extra_piece + R"(,
    {"kind": "fail_zone", "name": "FailFloor", "at": [0, -14, 50], "size": [200, 4, 300]}
  ],
  "route": [{"at": [0, 0, 20], "speed_kmh": 50}, {"at": )" +
         route_end + R"(, "speed_kmh": 40, "brake": true}]})";
}

// A track out along +z, round a corner pad and back along -z to the finish: `back_x`
// is where the way back runs (the way out is 12 wide at x = 0), `extra` adds pieces.
std::string hairpin(float back_x, const std::string& extra = "", const std::string& checkpoint = "") {
  // The pad is centred halfway between the two ways and is 12 m wider than their distance, so it
  // reaches the outer edge of both. With `back_x` = 40 it is centred on x = 20 and 52 wide, from
  // -6 to 46; the way out covers -6 to 6 and the way back 34 to 46.
  const std::string bx = std::to_string(back_x), pad_x = std::to_string(back_x / 2),
                    pad_w = std::to_string(back_x + 12);
  // Out, Pad, Back, Finish and FailFloor take places 0 to 4, so a single added piece is pieces[5],
  // whichever argument brings it. In the text the checkpoint comes before `extra`, the reverse of
  // the argument order. The finish is turned by 180 degrees because the car comes to it along -z,
  // and the route runs on to z = -5, past the finish at z = 10.
  return R"({"title": "Hairpin",
  "pieces": [
    {"kind": "road", "name": "Out", "at": [0, -0.25, 50], "size": [12, 0.5, 120]},
    {"kind": "road", "name": "Pad", "at": [)" + pad_x + R"(, -0.25, 120], "size": [)" + pad_w + R"(, 0.5, 20]},
    {"kind": "road", "name": "Back", "at": [)" + bx + R"(, -0.25, 50], "size": [12, 0.5, 120]},
    {"kind": "finish", "name": "Finish", "at": [)" + bx + R"(, 2.5, 10], "rot": [0, 180, 0]},
    {"kind": "fail_zone", "name": "FailFloor", "at": [0, -14, 60], "size": [300, 4, 300]})" +
         checkpoint + extra + R"(
  ],
  "route": [{"at": [0, 0, 0], "speed_kmh": 50}, {"at": [0, 0, 110], "speed_kmh": 50},
            {"at": [)" + pad_x + R"(, 0, 122], "speed_kmh": 25}, {"at": [)" + bx + R"(, 0, 110], "speed_kmh": 50},
            {"at": [)" + bx + R"(, 0, -5], "speed_kmh": 40}]})";
}

// The path given here is only a label for the error line, and no file is opened under it. kFile
// has to repeat it word for word.
LevelLoad parse(const std::string& text) { return parse_level(text, "mode0/level_01.json", 0, 0); }

TEST(LevelLoader, AGoodFileGivesItsPiecesAndRoute) {
  // A names B before B has been read, so a chain may point forward in the file.
  LevelLoad load = parse(good_level(R"(, {"kind": "cpgetter", "name": "A", "at": [0, 1.5, 60], "next": "B"},
    {"kind": "cpgetter", "name": "B", "at": [0, 1.5, 80]})"));
  ASSERT_TRUE(load.level) << load.error;
  const auto& l = *load.level;
  EXPECT_EQ(l.title, "Test");
  // The four pieces of good_level(), the two checkpoints and FailFloor.
  ASSERT_EQ(l.pieces.size(), 7u);
  EXPECT_EQ(l.pieces[1].kind, PieceKind::Ramp);
  EXPECT_FLOAT_EQ(l.pieces[1].rot.x, -15);
  EXPECT_EQ(l.pieces[2].name, "coin_3");  // unnamed pieces are named by kind and place
  EXPECT_FLOAT_EQ(l.pieces[2].speed, 5);  // the coin's default pull
  EXPECT_FLOAT_EQ(l.pieces[3].size.x, 12);  // the finish's default size
  EXPECT_EQ(l.pieces[4].next, "B");
  ASSERT_EQ(l.route.size(), 2u);
  EXPECT_TRUE(l.route[1].brake);
  EXPECT_FLOAT_EQ(l.route[0].speed_kmh, 50);
}

// One broken text and the line it must give. `what` also becomes the test's name, so it has to
// stay different from the others once its spaces and signs are replaced.
struct BadCase {
  const char* what;
  std::string text;
  std::string expected;  // the whole error line
};

class BrokenLevel : public ::testing::TestWithParam<BadCase> {};

// Compares the whole line, not a part of it, so a change of wording, place or field name in the
// loader shows up here. A text with several faults gives only the first one found.
TEST_P(BrokenLevel, GivesOneLineNamingFileObjectAndField) {
  const BadCase& c = GetParam();
  LevelLoad load = parse(c.text);
  EXPECT_FALSE(load.level);
  EXPECT_EQ(load.error, c.expected);
}

// The start of every expected line: the path that parse() passes on.
const std::string kFile = "level data: mode0/level_01.json: ";

// Where the numbers come from: `{"title": ` has 10 characters, so the parser stops at column 11.
// The far road begins at z = 380 and x = -6, and 20 m of margin gives the corner (-26, 360),
// beyond FailFloor's end at z = 200. A route from (0, 20) to (20, 120) is at x = 16 when it passes
// z = 100, hence 16 m from the finish. The second start is pieces[5] but is named "start_6", since
// places count from 0 and made-up names from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevel,
    ::testing::Values(
        BadCase{"not json", "{\"title\": ", kFile + "level: (file): not valid JSON at line 1, column 11"},
        BadCase{"a bare word", "{ broken", kFile + "level: (file): not valid JSON at line 1, column 3"},
        BadCase{"a syntax error further down", "{\"title\": \"x\",\n  \"pieces\": [\n    {\"kind\": road}]}",
                kFile + "level: (file): not valid JSON at line 3, column 14"},
        BadCase{"not an object", "[1, 2]", kFile + "level: (file): must be a JSON object"},
        BadCase{"no title", R"({"pieces": [], "route": []})", kFile + "level: title: missing"},
        BadCase{"unknown top field", R"({"title": "x", "piece": []})", kFile + "level: piece: unknown field"},
        BadCase{"no pieces", R"({"title": "x", "route": []})", kFile + "level: pieces: missing"},
        BadCase{"empty pieces", R"({"title": "x", "pieces": [], "route": []})",
                kFile + "level: pieces: must be a non-empty list"},
        BadCase{"unknown kind", good_level(R"(, {"kind": "loop", "at": [0, 0, 0]})"),
                kFile + "pieces[4]: kind: unknown kind \"loop\""},
        BadCase{"missing position", good_level(R"(, {"kind": "star", "name": "S"})"),
                kFile + "pieces[4] \"S\": at: missing"},
        BadCase{"position of the wrong type", good_level(R"(, {"kind": "star", "at": "here"})"),
                kFile + "pieces[4]: at: must be a list of 3 numbers"},
        BadCase{"position out of range", good_level(R"(, {"kind": "star", "at": [0, 0, 9000]})"),
                kFile + "pieces[4]: at: each number must be between -5000 and 5000"},
        BadCase{"ramp without tilt", good_level(R"(, {"kind": "ramp", "at": [0, 0, 0], "size": [1, 1, 1]})"),
                kFile + "pieces[4]: rot: missing"},
        BadCase{"zero size", good_level(R"(, {"kind": "road", "at": [0, 0, 0], "size": [10, 0, 10]})"),
                kFile + "pieces[4]: size: each number must be between 0.05 and 2000"},
        BadCase{"unknown zone tag",
                good_level(R"(, {"kind": "zone", "at": [0, 0, 0], "size": [1, 1, 1], "tag": "finish"})"),
                kFile +
                    "pieces[4]: tag: unknown tag \"finish\"; must be one of \"Animation\", \"Animationn\", "
                    "\"End_stunt\", \"Finish\", \"FreeStyleAnimObj\", \"Stunt\", \"checkpoint\", \"coin\", \"gg\", \"grip\", "
                    "\"lifeheart\", \"lose\", \"magnet\", \"nos\", \"reset\", \"rigidoff\", \"rigidon\", "
                    "\"sideoff\", \"sideon\", \"star\", \"start_stunt\", \"stuntoff\", \"stunton\""},
        BadCase{"zone without tag", good_level(R"(, {"kind": "zone", "at": [0, 0, 0], "size": [1, 1, 1]})"),
                kFile + "pieces[4]: tag: missing"},
        BadCase{"obstacle tag", good_level(R"(, {"kind": "obstacle", "at": [0, 0, 0], "size": [1, 1, 1], "tag": "Wall"})"),
                kFile + "pieces[4]: tag: unknown tag \"Wall\"; must be one of \"Barrier\", \"Hurdle\""},
        BadCase{"prop mass", good_level(R"(, {"kind": "prop", "at": [0, 0, 0], "tag": "Barrel", "mass": -1})"),
                kFile + "pieces[4]: mass: must be between 0.1 and 500"},
        BadCase{"unknown field", good_level(R"(, {"kind": "coin", "at": [0, 0, 0], "value": 10})"),
                kFile + "pieces[4]: value: unknown field"},
        BadCase{"spinner axes", good_level(R"(, {"kind": "spinner", "at": [0, 0, 0], "axes": "xw"})"),
                kFile + "pieces[4]: axes: must be letters from \"xyz\", each at most once"},
        BadCase{"deco car count", good_level(R"(, {"kind": "deco_car", "at": [0, 0, 0], "cars": 2.5})"),
                kFile + "pieces[4]: cars: must be a whole number"},
        BadCase{"duplicate name", good_level(R"(, {"kind": "star", "name": "Road", "at": [0, 0, 0]})"),
                kFile + "pieces[4] \"Road\": name: another piece has the same name"},
        BadCase{"dangling checkpoint chain",
                good_level(R"(, {"kind": "cpgetter", "name": "A", "at": [0, 0, 0], "next": "Z"})"),
                kFile + "pieces[4] \"A\": next: no piece is named \"Z\""},
        BadCase{"chain to a non-checkpoint",
                good_level(R"(, {"kind": "cpgetter", "name": "A", "at": [0, 0, 0], "next": "Road"})"),
                kFile + "pieces[4] \"A\": next: \"Road\" is not another cpgetter checkpoint"},
        BadCase{"two start points",
                good_level(R"(, {"kind": "start", "at": [0, 1, 0]}, {"kind": "start", "at": [0, 1, 5]})"),
                kFile + "pieces[5] \"start_6\": kind: a level has at most one start point"},
        BadCase{"no finish",
                R"({"title": "x", "pieces": [{"kind": "road", "at": [0, 0, 0], "size": [1, 1, 1]}],
                   "route": [{"at": [0, 0, 0], "speed_kmh": 1}, {"at": [0, 0, 9], "speed_kmh": 1}]})",
                kFile + "level: pieces: no finish (a \"finish\" piece or a zone tagged \"Finish\")"},
        BadCase{"route ends before the finish", good_level("", "[0, 0, 90]"),
                kFile + "route[1]: at: the route must end past the finish pieces[3] \"Finish\""},
        BadCase{"a road with no fail zone under it",
                good_level(R"(, {"kind": "road", "name": "Far", "at": [0, -0.25, 400], "size": [12, 0.5, 40]})"),
                kFile + "pieces[4] \"Far\": at: no fail zone below the ground at (-26 m, 360 m): lay one under the "
                        "whole track, 20 m wider than the road"},
        BadCase{"a checkpoint beside the route", good_level(R"(, {"kind": "checkpoint", "name": "Aside", "at": [20, 1.5, 60]})"),
                kFile + "pieces[4] \"Aside\": at: off the route (20 m from it): it cannot be reached"},
        BadCase{"a checkpoint past the finish", good_level(R"(, {"kind": "checkpoint", "name": "Late", "at": [0, 1.5, 110]})"),
                kFile + "pieces[4] \"Late\": at: after the finish along the route: it cannot be reached"},
        BadCase{"a finish off the route", good_level("", "[20, 0, 120]"),
                kFile + "pieces[3] \"Finish\": at: off the route (16 m from it)"},
        BadCase{"route too short",
                R"({"title": "x", "pieces": [{"kind": "finish", "at": [0, 0, 0]}], "route": [{"at": [0, 0, 5], "speed_kmh": 1}]})",
                kFile + "level: route: must be a list of at least 2 points"},
        BadCase{"route speed missing",
                R"({"title": "x", "pieces": [{"kind": "finish", "at": [0, 0, 0]}],
                   "route": [{"at": [0, 0, 5]}, {"at": [0, 0, 6], "speed_kmh": 1}]})",
                kFile + "route[0]: speed_kmh: missing"},
        BadCase{"route speed of the wrong type",
                R"({"title": "x", "pieces": [{"kind": "finish", "at": [0, 0, 0]}],
                   "route": [{"at": [0, 0, 5], "speed_kmh": "fast"}, {"at": [0, 0, 6], "speed_kmh": 1}]})",
                kFile + "route[0]: speed_kmh: must be a number"},
        BadCase{"nitro and brake at once",
                R"({"title": "x", "pieces": [{"kind": "finish", "at": [0, 0, 0]}],
                   "route": [{"at": [0, 0, 5], "speed_kmh": 9, "nitro": true, "brake": true}, {"at": [0, 0, 6], "speed_kmh": 1}]})",
                kFile + "route[0]: brake: a point cannot ask for nitro and brake at once"},
        BadCase{"nitro flag type",
                R"({"title": "x", "pieces": [{"kind": "finish", "at": [0, 0, 0]}],
                   "route": [{"at": [0, 0, 5], "speed_kmh": 9, "nitro": 1}, {"at": [0, 0, 6], "speed_kmh": 1}]})",
                kFile + "route[0]: nitro: must be true or false"}),
    [](const ::testing::TestParamInfo<BadCase>& i) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "not json"
      // becomes "not_json".
      std::string n;
      // The cast keeps a negative char away from isalnum, whose behaviour is undefined for it.
      for (char c : std::string(i.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

// The finish is reached only along the line: a track whose ways out and back lie far
// enough apart loads; one where a car can drive, drop or fly from one onto the other is
// refused, naming where the shortcut starts.
TEST(LevelLoader, AShortcutToTheFinishIsRefused) {
  // Stands on the way out at z = 100, just before the corner, so a car that crosses over early
  // misses it.
  const std::string cp = R"(,
    {"kind": "checkpoint", "name": "Turn", "at": [0, 1.5, 100]})";
  // With the ways 40 m apart, 28 m of open space lies between their edges, from x = 6 to x = 34.
  // That is too far to jump from flat road, so the plain track loads, and it still does with a
  // checkpoint on it.
  EXPECT_TRUE(parse(hairpin(40)).level) << parse(hairpin(40)).error;
  EXPECT_TRUE(parse(hairpin(40, "", cp)).level);
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  // How each case closes the gap. At 13 the way back starts at x = 7, one metre from the edge of
  // the way out. At 20 the gap is 8 m, but the table's top is 3 m up and a car falling from it
  // carries further. At 40 the gap alone would pass, so the kicker is what breaks the track: its
  // yaw of 90 degrees turns it across the line, towards the way back. The 252 m is the entire
  // route: 110 m out, about 27 m round the corner and 115 m back.
  const Case cases[] = {
      {"the way back a metre beside the way out", hairpin(13),
       "pieces[0] \"Out\": at: within a jump of pieces[2] \"Back\": a shortcut past 252 m of the route"},
      {"a table top on the way out: the car drops off it onto the way back", hairpin(20, R"(,
    {"kind": "road", "name": "Table", "at": [0, 1.5, 40], "size": [12, 3, 20]})"),
       "pieces[5] \"Table\": at: within a jump of pieces[2] \"Back\": a shortcut past 191 m of the route"},
      {"a kicker beside the line that throws the car onto the way back", hairpin(40, R"(,
    {"kind": "ramp", "name": "Kick", "at": [11, 1, 30], "rot": [-15, 90, 0], "size": [6, 0.5, 8]})"),
       "pieces[5] \"Kick\": at: within a jump of pieces[2] \"Back\": a shortcut past 210 m of the route"},
      {"a short hop that skips a checkpoint", hairpin(13, "", cp),
       "pieces[0] \"Out\": at: within a jump of pieces[2] \"Back\": a shortcut past 252 m of the route and "
       "pieces[5] \"Turn\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelLoad load = parse(c.text);
    EXPECT_FALSE(load.level);
    // The line names the piece the jump starts from and the one it lands on, and adds the
    // checkpoint only when the shortcut skips one.
    EXPECT_EQ(load.error, kFile + c.expected);
  }
}

TEST(LevelLoader, SlotsComeFromThePath) {
  // Both start at -1, a value no slot has, so the checks below show that the call wrote them.
  int mode = -1, index = -1;
  EXPECT_TRUE(content::levels::level_slot_from_path("/x/levels/mode1/level_03.json", mode, index));
  EXPECT_EQ(mode, 1);
  // File names count levels from 1 and the index from 0, so level_03 is index 2.
  EXPECT_EQ(index, 2);
  // In turn: a mode beyond the three that exist, a number that would give index -1, a number with
  // one digit instead of two, and a name of another form.
  for (const char* bad : {"/x/mode3/level_01.json", "/x/mode0/level_00.json", "/x/mode0/level_1.json", "/x/mode0/a.json"})
    EXPECT_FALSE(content::levels::level_slot_from_path(bad, mode, index)) << bad;
}

// A folder with one good file and bad entries of every sort: each bad one is logged
// once and left out, the good one loads.
TEST(LevelLoader, BadFilesInAFolderAreLoggedAndLeftOut) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "stuntworks_level_loader_test";
  // The folder has a fixed name, so whatever an interrupted run left there is cleared first; a
  // stray file would change the counts below.
  fs::remove_all(dir);
  fs::create_directories(dir / "mode0");
  fs::create_directories(dir / "mode2");
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the folder is read.
  std::ofstream(dir / "mode0" / "level_01.json") << good_level();
  std::ofstream(dir / "mode0" / "level_02.json") << "{ broken";
  // The text itself is good here and in the backup below, so only the name can be the reason they
  // are left out.
  std::ofstream(dir / "mode2" / "stray.json") << good_level();
  std::ofstream(dir / "mode2" / "level_01.json~") << good_level();
  std::ofstream(dir / "README.md") << "notes";
  // A folder that carries a level's name, to show that the name alone does not make it a level
  // file.
  fs::create_directories(dir / "mode0" / "level_03.json");
  fs::create_directories(dir / "old");
  // A good level in a folder that is not a mode: it gets no line of its own, as the one for "old"
  // covers it.
  std::ofstream(dir / "old" / "level_01.json") << good_level();
  // The target is never created, so the link leads nowhere. The loader has to report it instead of
  // failing on it.
  fs::create_symlink(dir / "gone.json", dir / "mode0" / "level_04.json");
  auto levels = content::levels::load_levels(dir.string());
  // Only mode0/level_01.json is left, with index 0.
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].index, 0);
  // Builds the full line for a path and counts exact matches, so a result of 1 means logged, and
  // logged once. The console is shared by the whole program, but the folder's path in the line
  // keeps other tests' messages out of the count.
  auto line = [&](const fs::path& p, const std::string& what) {
    return engine::console().count_line("level data: " + p.generic_string() + ": level: " + what);
  };
  EXPECT_EQ(line(dir / "mode0" / "level_02.json", "(file): not valid JSON at line 1, column 3"), 1u);
  const std::string not_a_level = "(file): not a level file name (modeN/level_NN.json)";
  EXPECT_EQ(line(dir / "mode2" / "stray.json", not_a_level), 1u);
  EXPECT_EQ(line(dir / "mode2" / "level_01.json~", not_a_level), 1u);
  const std::string folder = "(folder): a folder among the level files (levels are modeN/level_NN.json)";
  EXPECT_EQ(line(dir / "mode0" / "level_03.json", folder), 1u);
  EXPECT_EQ(line(dir / "old", folder), 1u);
  EXPECT_EQ(line(dir / "mode0" / "level_04.json", "(file): cannot be read (not a regular file)"), 1u);
  // A file beside the mode folders is passed over in silence, unlike a stray one inside them.
  EXPECT_FALSE(engine::console().contains_text("README.md"));
  fs::remove_all(dir);
  // Now that the folder is gone, the same call gives an empty list and one line about the folder
  // itself, with no exception.
  EXPECT_TRUE(content::levels::load_levels(dir.string()).empty());
  EXPECT_EQ(engine::console().count_line("level data: " + dir.string() + ": levels: (folder): cannot be read"), 1u);
}

TEST(CarCatalogue, ABadEntryStandsInAsAPlainCarAndKeepsTheOthersInPlace) {
  std::string cars = R"({"cars": [)";
  // Builds a full list in which only entry 3 is bad: its red value is 2, and a colour part may be
  // at most 1. The others are named by place, C0, C1 and so on, so a shift in the list would show
  // in the names.
  for (int i = 0; i < content::cars::kCarCount; ++i) {
    if (i) cars += ",";
    if (i == 3) cars += R"({"name": "Broken", "color": [2, 0, 0], "ratings": {"speed": 1, "handling": 1, "acceleration": 1, "braking": 1}})";
    else
      cars += R"({"name": "C)" + std::to_string(i) +
              R"(", "color": [0.1, 0.2, 0.3], "ratings": {"speed": 1, "handling": 2, "acceleration": 3, "braking": 4}})";
  }
  cars += "]}";
  auto load = content::cars::parse_cars(cars, "cars.json");
  // The size stays complete because cars are picked by place; dropping the bad entry would turn
  // each later car into its neighbour.
  ASSERT_EQ(load.cars.size(), static_cast<std::size_t>(content::cars::kCarCount));
  ASSERT_EQ(load.errors.size(), 1u);
  EXPECT_EQ(load.errors[0], "car data: cars.json: cars[3]: color: each number must be between 0 and 1");
  EXPECT_EQ(load.cars[3].name, "Car 4");
  EXPECT_EQ(load.cars[4].name, "C4");
  EXPECT_EQ(load.cars[4].ratings.braking, 4);

  // A list of the wrong length is one fault of the catalogue, so it gives a single line rather
  // than one for each absent car, and the result is still filled up to the full count.
  auto short_list = content::cars::parse_cars(R"({"cars": []})", "cars.json");
  EXPECT_EQ(short_list.cars.size(), static_cast<std::size_t>(content::cars::kCarCount));
  ASSERT_EQ(short_list.errors.size(), 1u);
  EXPECT_EQ(short_list.errors[0], "car data: cars.json: catalogue: cars: must be a list of 19 cars");
}

}  // namespace
