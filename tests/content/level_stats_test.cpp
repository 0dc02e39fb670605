// What the level statistics count in a small level of our own, and the rule that a
// set's difficulty figure may not fall by more than a small step.
#include <gtest/gtest.h>

#include "content/levels/level_loader.h"
#include "content/levels/level_stats.h"

namespace {

using content::levels::difficulty;
using content::levels::difficulty_drops;
using content::levels::kDifficultyStep;

// A table-top, then a kicker over a gap onto a landing ramp, a hurdle, a hammer and two
// barrels (one loose, one explosive); a football is no hazard.
constexpr const char* kLevel = R"({"title": "Counted", "pieces": [
  {"kind": "road", "at": [0, -0.25, 50], "size": [12, 0.5, 100]},
  {"kind": "ramp", "at": [0, 1.311, 105.86], "rot": [-15, 0, 0], "size": [12, 0.5, 12]},
  {"kind": "road", "at": [0, 1.553, 118.591], "size": [12, 3.106, 14]},
  {"kind": "ramp", "at": [0, 1.311, 131.322], "rot": [15, 0, 0], "size": [12, 0.5, 12], "landing": true},
  {"kind": "road", "at": [0, -0.25, 180], "size": [12, 0.5, 60]},
  {"kind": "ramp", "at": [0, 1.311, 215.86], "rot": [-15, 0, 0], "size": [12, 0.5, 12]},
  {"kind": "ramp", "at": [0, 1.311, 233.0], "rot": [15, 0, 0], "size": [12, 0.5, 12], "landing": true},
  {"kind": "road", "at": [0, -0.25, 280], "size": [12, 0.5, 60]},
  {"kind": "obstacle", "at": [3, 0.6, 270], "size": [4, 1.2, 0.8], "tag": "Hurdle"},
  {"kind": "obstacle", "at": [6.3, 0.5, 270], "size": [0.6, 1, 40], "tag": "Barrier"},
  {"kind": "hammer", "at": [0, 2.5, 280]},
  {"kind": "prop", "at": [-4, 0.55, 290], "tag": "Barrel"},
  {"kind": "prop", "at": [4, 0.35, 290], "tag": "Football"},
  {"kind": "explosive_barrel", "at": [5, 0.55, 295]},
  {"kind": "fail_zone", "at": [0, -14, 150], "size": [120, 4, 400]},
  {"kind": "finish", "at": [0, 2.5, 300]}],
  "route": [{"at": [0, 0, 0], "speed_kmh": 50}, {"at": [0, 0, 300], "speed_kmh": 50},
            {"at": [0, 0, 305], "speed_kmh": 30}]})";

TEST(LevelStats, CountsTheLineJumpsGapsAndHazards) {
  auto load = content::levels::parse_level(kLevel, "mode0/level_01.json", 0, 0);
  ASSERT_TRUE(load.level) << load.error;
  const auto s = content::levels::level_stats(*load.level);
  EXPECT_FLOAT_EQ(s.length_m, 305);
  EXPECT_EQ(s.jumps, 2);
  EXPECT_EQ(s.gaps, 1) << "the second kicker has nothing past its lip";
  EXPECT_EQ(s.hazards, 4);
  EXPECT_EQ(s.pieces.at("ramp"), 4);
  EXPECT_EQ(s.pieces.at("obstacle"), 2);
  // 7 of jumps, gaps and hazards on 305 m, and two minutes of driving.
  EXPECT_NEAR(difficulty(s, 120), 700.f / 305 + 2, 1e-4);
}

TEST(LevelStats, AFigureMayFallOnlyByTheStep) {
  const float d = kDifficultyStep;
  EXPECT_TRUE(difficulty_drops({1, 2, 3}).empty());
  EXPECT_TRUE(difficulty_drops({2, 2 - d * 0.9f, 2.5f}).empty()) << "within the step";
  EXPECT_EQ(difficulty_drops({2, 3, 3 - d * 1.5f, 4}), std::vector<std::size_t>{2});
  EXPECT_EQ(difficulty_drops({3, 1, 0.5f}), (std::vector<std::size_t>{1, 2}));
}

}  // namespace
