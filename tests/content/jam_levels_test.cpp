// The parking-jam levels as shipped: each loads, the solver empties each car park, the
// difficulty rises from the first level to the last, and every file broken in the
// usual ways gives one clear error instead of a level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/jam/jam_loader.h"
#include "content/jam/jam_solver.h"
#include "content/levels/json_reader.h"

namespace {

using content::jam::JamLevel;
using nlohmann::json;

// Walks the files in the order jam_level_files returns them, so that order is the difficulty order
// being checked. Loading and solving use ASSERT, because the next step dereferences the level or
// reads a rating that only a solved level gives.
TEST(JamLevels, TenShippedLevelsAreSolvableAndGetHarderInOrder) {
  const auto files = content::jam::jam_level_files(content::jam::jam_level_dir());
  ASSERT_EQ(files.size(), 10u);
  // Starts below zero so that a first level rated 0 would still pass the strict comparison.
  int last = -1;
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    content::jam::JamLoad load = content::jam::load_jam_level_file(f);
    ASSERT_TRUE(load.level) << load.error;
    content::jam::JamSolution s = content::jam::solve(*load.level);
    ASSERT_TRUE(s.solved) << s.why;
    // Strictly greater: two neighbouring levels with the same rating fail too, and the message
    // then carries the solver's description of the level.
    EXPECT_GT(s.rating.difficulty, last) << content::jam::describe(*load.level, s);
    last = s.rating.difficulty;
  }
}

// Pins only the earliest level that has each feature; later levels are free to use it or not.
TEST(JamLevels, FeaturesComeInOneByOne) {
  const auto& levels = content::jam::shipped_jam_levels();
  ASSERT_EQ(levels.size(), 10u);
  // Gives the one-based level number, or 0 when no level has the feature, so a feature dropped
  // from the whole set cannot pass for level 1. An entry is tested before it is dereferenced,
  // since it may hold no level.
  auto first = [&](auto has) {
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i] && has(*levels[i])) return static_cast<int>(i) + 1;
    return 0;
  };
  EXPECT_EQ(first([](const JamLevel& l) { return !l.obstacles.empty(); }), 3);
  EXPECT_EQ(first([](const JamLevel& l) { return l.gate; }), 5);
  EXPECT_EQ(first([](const JamLevel& l) { return !l.blockers.empty(); }), 6);
  EXPECT_EQ(first([](const JamLevel& l) { return !l.pedestrians.empty(); }), 7);
}

// Each mutation of a shipped file and the field its error must name.
struct Broken {
  const char* what;
  // Edits the parsed document in place. A plain function pointer is enough because the lambdas in
  // the table capture nothing.
  void (*mutate)(json&);
  // Text that must occur somewhere in the error, so an entry can leave out the part that says
  // which car is at fault.
  const char* names;
};

// Every entry is applied to every shipped file, so it may rely only on what all of them have; the
// entries that touch cars[1] need at least two cars.
const Broken kBroken[] = {
    {"no title", [](json& j) { j.erase("title"); }, "level: title: missing"},
    {"a size too small", [](json& j) { j["size"] = {2, 7}; }, "level: size: each must be between 3 and 12"},
    {"size as text", [](json& j) { j["size"] = "big"; }, "level: size: must be a list of 2 whole numbers"},
    {"unknown field", [](json& j) { j["colour"] = "red"; }, "level: colour: unknown field"},
    {"no cars", [](json& j) { j["cars"] = json::array(); }, "level: cars: must be a non-empty list"},
    {"a car facing nowhere", [](json& j) { j["cars"][0]["facing"] = "sideways"; }, "facing: must be one of"},
    {"a car off the park", [](json& j) { j["cars"][0]["cell"] = {40, 0}; }, "cell: must lie in the park"},
    // 2^32 + 1 would be cell 1 if it were cut to 32 bits on the way in.
    {"a cell past 32 bits", [](json& j) { j["cars"][0]["cell"] = {4294967297LL, 0}; }, "cell: must lie in the park"},
    {"a car too long", [](json& j) { j["cars"][0]["length"] = 5; }, "length: must be between 2 and 3"},
    {"two cars named alike",
     [](json& j) { j["cars"][1]["name"] = j["cars"][0]["name"]; }, "name: another car has this name"},
    {"a car on a car", [](json& j) { j["cars"][1]["cell"] = j["cars"][0]["cell"]; }, "cell: overlaps car"},
    {"a bad exit", [](json& j) { j["exit"] = "roof"; }, "level: exit: must be one of"},
    {"a blocker off the side", [](json& j) { j["blockers"] = {{{"side", "left"}, {"at", 99}}}; },
     "blockers[0]: at: must be between"},
    {"a pedestrian walking a diagonal",
     [](json& j) { j["pedestrians"] = {{{"name", "W"}, {"waypoints", {{0, 0}, {1, 1}}}}}; },
     "pedestrians[0]: waypoints[0]: each leg"},
};

TEST(JamLevels, EveryShippedFileBrokenGivesOneClearError) {
  for (const std::string& f : content::jam::jam_level_files(content::jam::jam_level_dir())) {
    std::string text;
    ASSERT_TRUE(content::data::read_text_file(f, text));
    for (const Broken& b : kBroken) {
      SCOPED_TRACE(f + ": " + b.what);
      // Parsed afresh for each entry, so one mutation never carries over into the next and the
      // error has a single cause.
      json j = json::parse(text);
      b.mutate(j);
      content::jam::JamLoad load = content::jam::parse_jam_level(j.dump(), f);
      EXPECT_FALSE(load.level);
      // rfind with position 0 matches only at the start, so this checks that the error begins with
      // the file's name.
      EXPECT_EQ(load.error.rfind("jam level: " + f + ": ", 0), 0u) << load.error;
      EXPECT_NE(load.error.find(b.names), std::string::npos) << load.error;
    }
    // Half of the text lacks the closing brace of the outer object, so it fails in the JSON parser
    // before any field is checked.
    content::jam::JamLoad cut = content::jam::parse_jam_level(text.substr(0, text.size() / 2), f);
    EXPECT_FALSE(cut.level);
    EXPECT_NE(cut.error.find("not valid JSON"), std::string::npos) << cut.error;
  }
  EXPECT_NE(content::jam::load_jam_level_file("/nowhere/level_01.json").error.find("cannot be read"), std::string::npos);
}

// Uses EXPECT because ASSERT cannot return from a function with a result; a level that fails to
// load is reported and replaced by an empty one.
JamLevel parse(const char* text) {
  content::jam::JamLoad load = content::jam::parse_jam_level(text, "test.json");
  EXPECT_TRUE(load.level) << load.error;
  return load.level.value_or(JamLevel{});
}

TEST(JamSolver, FindsTheShortestWayAndRatesIt) {
  // Car1 is walled in below and Car2 stands across its way up: Car2 goes first (depth 1),
  // over the row a pedestrian walks.
  JamLevel l = parse(R"({"title": "t", "size": [4, 4],
    "cars": [{"name": "Car1", "cell": [1, 1], "facing": "up"}, {"name": "Car2", "cell": [0, 3], "facing": "right"}],
    "obstacles": [[1, 0]], "pedestrians": [{"name": "W", "waypoints": [[3, 1], [3, 3]]}]})");
  content::jam::JamSolution s = content::jam::solve(l);
  ASSERT_TRUE(s.solved);
  ASSERT_EQ(s.moves.size(), 2u);
  // Moves hold zero-based car indices, so 1 is Car2. It fills cells 0 and 1 of row 3, above Car1
  // in column 1, and leaves to the right through the pedestrian's cell (3, 3).
  EXPECT_EQ(s.moves[0].car, 1);
  EXPECT_EQ(s.moves[0].swipe, "right");
  EXPECT_TRUE(s.moves[0].leaves);
  EXPECT_EQ(s.moves[1].swipe, "up");
  const content::jam::JamRating& r = s.rating;
  EXPECT_EQ(r.min_swipes, 2);
  EXPECT_EQ(r.free_at_start, 1);
  EXPECT_EQ(r.blocking_depth, 1);
  EXPECT_EQ(r.pedestrian_crossings, 1);
  // Comes to 7: two swipes, 2 for the depth of 1, 2 for the one crossing, and 1 from the last
  // term.
  EXPECT_EQ(r.difficulty, 2 + 2 * 1 + 2 * 1 + (2 - 1));
  EXPECT_NE(content::jam::describe(l, s).find("  1. Car2 right (out)\n  2. Car1 up (out)\n"), std::string::npos);
}

TEST(JamSolver, BlockersCostASwipeAndWalledCarsAreUnsolvable) {
  // Both ends of the car's row have a blocker, so neither direction offers a way out in one swipe.
  content::jam::JamSolution s = content::jam::solve(parse(R"({"title": "t", "size": [3, 3],
    "cars": [{"name": "Car1", "cell": [0, 1], "facing": "right"}],
    "blockers": [{"side": "right", "at": 1}, {"side": "left", "at": 1}]})"));
  ASSERT_TRUE(s.solved);
  ASSERT_EQ(s.moves.size(), 2u) << "stopped at the blocker, then out";
  EXPECT_FALSE(s.moves[0].leaves);
  EXPECT_TRUE(s.moves[1].leaves);

  // The car fills cells 1 and 2 of its row, with obstacles in cells 0 and 3, so it cannot move at
  // all. The solver must report this with a reason, and describe must accept the unsolved result.
  JamLevel walled = parse(R"({"title": "t", "size": [4, 3],
    "cars": [{"name": "Car1", "cell": [1, 1], "facing": "right"}], "obstacles": [[0, 1], [3, 1]]})");
  content::jam::JamSolution w = content::jam::solve(walled);
  EXPECT_FALSE(w.solved);
  EXPECT_EQ(w.why, "no sequence of swipes empties the car park");
  EXPECT_NE(content::jam::describe(walled, w).find("unsolvable"), std::string::npos);
}

}  // namespace
