// The driver bot: the line it follows (point by point) and a drive on a small track of
// our own with a bend and a ramp, coins and a finish line.
#include "app/bot/driver_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "app/bot/level_drive.h"
#include "app/session.h"
#include "app_fixture.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/level_stats.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "support/test_car.h"
#include "support/test_world.h"

using app::bot::BotEvent;
using app::bot::CarPose;
using app::bot::RouteFollower;
using app::bot::RoutePoint;
using engine::Vec3;

namespace {

// ---- the line, point by point ---------------------------------------------------

std::vector<RoutePoint> l_shaped_line() {
  // North 40 m, then east 40 m.
  return {{{0, 0, 0}, 40}, {{0, 0, 20}, 50}, {{0, 0, 40}, 30}, {{20, 0, 40}, 60}, {{40, 0, 40}, 60}};
}

CarPose car_at(Vec3 p, Vec3 forward = {0, 0, 1}, float kmh = 0) {
  Vec3 right = engine::cross(Vec3::up(), forward).normalized();
  return {p, forward, right, kmh, 1};
}

TEST(RouteFollower, PicksTheNearestPointAheadWhenPutDown) {
  struct Case {
    const char* where;
    Vec3 car;
    std::size_t target;
  } cases[] = {
      {"before the start", {0, 0, -10}, 0},
      {"on the first piece", {1, 0, 10}, 1},
      {"just short of the bend", {0, 0, 38}, 2},
      {"past the bend, on the east piece", {10, 0, 41}, 3},
      {"beside the last piece", {30, 0, 45}, 4},
      {"past the end", {60, 0, 40}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    RouteFollower f;
    f.set_route(l_shaped_line());
    f.relocate(c.car);
    EXPECT_EQ(f.target(), c.target);
  }
}

TEST(RouteFollower, MovesOnWhenAPointIsReachedOrDrivenPast) {
  RouteFollower f;
  f.set_route(l_shaped_line());
  f.relocate({0, 0, 5});
  ASSERT_EQ(f.target(), 1u);
  f.advance(car_at({0, 0, 16.5f}));
  EXPECT_EQ(f.target(), 2u) << "within reach of (0, 0, 20)";
  // Cutting the bend wide of its point still counts as past it.
  f.advance(car_at({7, 0, 36}, {1, 0, 0}));
  EXPECT_EQ(f.target(), 3u);
  f.advance(car_at({45, 0, 40}, {1, 0, 0}));
  EXPECT_TRUE(f.finished());
}

TEST(RouteFollower, SteersTowardTheLineInTheCarsOwnAxes) {
  struct Case {
    const char* what;
    CarPose car;
    float lowest, highest;
  } cases[] = {
      {"on the line, pointing along it", car_at({0, 0, 5}), -0.05f, 0.05f},
      {"left of the line", car_at({-3, 0, 5}), 0.1f, 1},
      {"right of the line", car_at({3, 0, 5}), -1, -0.1f},
      {"facing east, the line is to its left", car_at({0, 0, 5}, {1, 0, 0}), -1, -0.5f},
      {"facing back: full lock toward the line", car_at({0.5f, 0, 5}, {0, 0, -1}), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RouteFollower f;
    f.set_route(l_shaped_line());
    f.relocate(c.car.position);
    app::bot::Pedals p = f.pedals(c.car, {});
    EXPECT_GE(p.steer, c.lowest);
    EXPECT_LE(p.steer, c.highest);
  }
}

TEST(RouteFollower, HoldsThePointsSpeedAndItsNitroAndBrake) {
  struct Case {
    const char* what;
    float kmh;
    bool nitro, brake;
    bool gas_expected, brake_expected;
  } cases[] = {
      {"slower than asked: gas", 10, false, false, true, false},
      {"at the speed: a little gas", 50, false, false, true, false},
      {"much too fast: brake", 90, false, false, false, true},
      {"a braking point: brake whatever the speed", 30, false, true, false, true},
      {"a nitro point: nitro and gas", 20, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RouteFollower f;
    f.set_route({{{0, 0, 0}, 50}, {{0, 0, 200}, 50, c.nitro, c.brake}, {{0, 0, 400}, 50}});
    f.relocate({0, 0, 10});
    app::bot::Pedals p = f.pedals(car_at({0, 0, 10}, {0, 0, 1}, c.kmh), {});
    EXPECT_EQ(p.gas > 0, c.gas_expected) << p.gas;
    EXPECT_EQ(p.brake > 0, c.brake_expected) << p.brake;
    EXPECT_EQ(p.nitro > 0, c.nitro);
  }
}

TEST(RouteFollower, BrakesInTimeForASlowPointAhead) {
  RouteFollower f;
  f.set_route({{{0, 0, 0}, 80}, {{0, 0, 100}, 80}, {{0, 0, 110}, 20}});
  f.relocate({0, 0, 50});
  EXPECT_NEAR(f.wanted_speed(car_at({0, 0, 50})), 80, 0.01f) << "far enough to brake later";
  f.relocate({0, 0, 98});
  EXPECT_LT(f.wanted_speed(car_at({0, 0, 98})), 50) << "12 m before a 20 km/h point";
}

// ---- a drive on a small track ------------------------------------------------------

// A pick-up as the track triggers make it: the car touches it, it vanishes.
class Coin : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Collider&) override { game_object().set_active(false); }
};

// The finish volume switches its own collider off when the car crosses, as the car
// player does with the level's finish line.
class FinishLine : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Collider&) override {
    if (auto* box = get_component<engine::BoxCollider>()) box->set_enabled(false);
  }
};

engine::GameObject& add_box(engine::World& w, const std::string& name, Vec3 at, Vec3 size,
                            engine::Quat rot = engine::Quat::identity()) {
  engine::GameObject& o = w.create_object(name);
  o.transform().set_position_and_rotation(at, rot);
  o.add_component<engine::BoxCollider>().size = size;
  return o;
}

engine::GameObject& add_trigger(engine::World& w, const std::string& name, const std::string& tag, Vec3 at,
                                Vec3 size) {
  engine::GameObject& o = add_box(w, name, at, size);
  o.set_tag(tag);
  o.get_component<engine::BoxCollider>()->is_trigger = true;
  return o;
}

// A road north, a bend to the east, a ramp, the landing and a finish line.
struct Track {
  static constexpr float kRampX = 80;
  static constexpr float kFinishX = 140;

  explicit Track(engine::World& w) {
    add_box(w, "Ground", {60, -0.5f, 40}, {300, 1, 300});
    // Pitched up toward +x, whichever way the engine turns about z.
    engine::Quat pitch = engine::Quat::euler(0, 0, 12);
    if ((pitch * Vec3{1, 0, 0}).y < 0) pitch = engine::Quat::euler(0, 0, -12);
    add_box(w, "Ramp", {kRampX, 0.85f, 70}, {10, 0.4f, 8}, pitch);
    add_trigger(w, "Finish", "Finish", {kFinishX, 1.5f, 70}, {3, 3, 16}).add_component<FinishLine>();
    for (Vec3 at : {Vec3{0, 1, 25}, Vec3{40, 1, 70}, Vec3{115, 1, 70}})
      add_trigger(w, "Coin", "coin", at, {2, 2, 2}).add_component<Coin>();
    line = {{{0, 0, 20}, 45},  {{0, 0, 45}, 40},  {{8, 0, 62}, 30},         {{25, 0, 70}, 40},
            {{60, 0, 70}, 55}, {{kRampX - 6, 0, 70}, 55}, {{kRampX + 4, 2, 70}, 55}, {{110, 0, 70}, 50},
            {{kFinishX, 0, 70}, 50}, {{kFinishX + 20, 0, 70}, 40}};
  }
  std::vector<RoutePoint> line;
};

float distance_to_line(Vec3 p, const std::vector<RoutePoint>& line) {
  float best = 1e9f;
  for (std::size_t k = 1; k < line.size(); ++k) {
    Vec3 a = line[k - 1].at, b = line[k].at, ab = b - a;
    float t = std::clamp(engine::dot(p - a, ab) / ab.sqr_length(), 0.f, 1.f);
    Vec3 q = a + ab * t;
    best = std::min(best, std::hypot(p.x - q.x, p.z - q.z));
  }
  return best;
}

struct Drive {
  Drive() : track(w.world()), car(testing_support::test_car_drive(testing_support::make_test_car(w.world(), {0, 0, 0}))), bot(w.world()) { bot.use_route(track.line); }

  // Frames until the bot reports the finish or `seconds` run out; true at the finish.
  bool until_finish(double seconds, const std::function<void(int)>& each = {}) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      bot.step();
      w.frames(1);
      if (each) each(f);
      for (auto& e : bot.take_events()) events.push_back(e);
      if (bot.finished()) return true;
    }
    return false;
  }
  std::vector<BotEvent::Kind> kinds() const {
    std::vector<BotEvent::Kind> out;
    for (auto& e : events) out.push_back(e.kind);
    return out;
  }
  Vec3 car_at() const { return car.game_object().transform().position(); }

  testing_support::TestWorld w;
  Track track;
  platform::VehicleController& car;
  app::bot::DriverBot bot;
  std::vector<BotEvent> events;
};

TEST(DriverBot, DrivesTheBendAndTheRampToTheFinishPickingUpTheCoins) {
  Drive d;
  float widest = 0, highest = 0, fastest = 0;
  bool steered_right = false;
  ASSERT_TRUE(d.until_finish(60, [&](int) {
    Vec3 p = d.car_at();
    // The line starts 20 m ahead of the car; the ramp's flight is no line to keep.
    if (p.z > 20 && (p.x < Track::kRampX - 8 || p.x > Track::kRampX + 30))
      widest = std::max(widest, distance_to_line(p, d.track.line));
    highest = std::max(highest, p.y);
    fastest = std::max(fastest, d.car.speed);
    steered_right = steered_right || d.car.held(platform::DriveControl::Steer) > 0.15f;
  })) << "stopped near " << d.car_at().x << ", " << d.car_at().z << " heading for point " << d.bot.follower().target();
  using K = BotEvent::Kind;
  EXPECT_EQ(d.kinds(), (std::vector<K>{K::Coin, K::Coin, K::Coin, K::Finish}));
  EXPECT_LT(widest, 2.0f) << "kept to the line";
  EXPECT_GT(highest, 1.8f) << "went over the ramp";
  EXPECT_TRUE(steered_right) << "took the bend to the east with the player's steering";
  EXPECT_LT(fastest, 70) << "held the line's speeds";
  EXPECT_EQ(d.events.back().text, "finish line");
}

TEST(DriverBot, LetsGoAtTheFinishAndDrivesNoMore) {
  Drive d;
  ASSERT_TRUE(d.until_finish(60));
  EXPECT_EQ(d.car.held(platform::DriveControl::Gas), 0);
  d.until_finish(1);
  EXPECT_TRUE(d.events.empty() || d.events.back().kind == BotEvent::Kind::Finish);
  EXPECT_EQ(d.car.held(platform::DriveControl::Gas), 0);
}

TEST(DriverBot, FindsTheLineAgainAfterTheCarIsPutBackAtAMarker) {
  Drive d;
  bool put_back = false;
  ASSERT_TRUE(d.until_finish(90, [&](int) {
    // A crash on the way to the ramp: the level puts the car back at a marker beside
    // the road after the bend, held still for a moment.
    if (!put_back && d.car_at().x > 55) {
      put_back = true;
      d.car.game_object().transform().set_position_and_rotation({20, 1.2f, 73}, engine::Quat::euler(0, 90, 0));
      auto* body = d.car.game_object().get_component<engine::Rigidbody>();
      body->set_velocity({});
      body->set_kinematic(true);
      d.car.game_object().get_component<engine::Rigidbody>()->invoke("unlock", 0.2f, [body] {
        body->set_kinematic(false);
      });
    }
  }));
  ASSERT_TRUE(put_back);
  using K = BotEvent::Kind;
  auto kinds = d.kinds();
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), K::PutBack), kinds.end());
  EXPECT_EQ(kinds.back(), K::Finish);
}

TEST(DriverBot, BacksOffWhenStuckAndAsksForTheResetAfterThreeTries) {
  Drive d;
  add_box(d.w.world(), "Wall", {0, 1.5f, 8}, {12, 3, 1});
  bool backed_off = false;
  EXPECT_FALSE(d.until_finish(20, [&](int) { backed_off = backed_off || d.bot.last_pedals().brake == 1; }));
  EXPECT_TRUE(backed_off);
  ASSERT_FALSE(d.events.empty());
  EXPECT_EQ(d.events.front().kind, BotEvent::Kind::Reset);
  // Without a car level there is no reset control to press; the bot says so.
  EXPECT_EQ(d.events.front().text, "would reset (stuck)");
}

TEST(RunWatch, ReportsPickUpsThatHideThemselvesAndTheFinishOnce) {
  testing_support::TestWorld w;
  engine::GameObject& level = w->create_object("Level");
  std::vector<engine::GameObject*> coins;
  for (int i = 0; i < 3; ++i) {
    coins.push_back(&w->create_object("Coin", &level));
    coins.back()->set_tag("coin");
  }
  engine::GameObject& star = w->create_object("Star", &level);
  star.set_tag("star");
  engine::GameObject& finish = w->create_object("Finish", &level);
  finish.set_tag("Finish");
  auto& line = finish.add_component<engine::BoxCollider>();
  line.is_trigger = true;

  app::bot::RunWatch watch;
  std::vector<BotEvent> seen;
  auto look = [&] {
    w.frames(1);
    watch.observe(w.world(), nullptr, seen);
  };
  look();
  EXPECT_TRUE(seen.empty()) << "what is on the road is no pick-up";
  w.prefs().set_int("coins", 10);
  coins[1]->set_active(false);
  look();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "coin, coins 10");
  line.set_enabled(false);
  look();
  look();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].kind, BotEvent::Kind::Finish);
  EXPECT_TRUE(watch.finished());
  // Past the line the car still picks things up; the level packed away is no pick-up.
  star.set_active(false);
  look();
  level.set_active(false);
  look();
  w->destroy(level);
  look();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].kind, BotEvent::Kind::Star);
}

TEST(DriverBot, WaitsWhileThereIsNoCar) {
  testing_support::TestWorld w;
  app::bot::DriverBot bot(w.world());
  bot.step();
  w.frames(1);
  EXPECT_EQ(bot.car(), nullptr);
  EXPECT_TRUE(bot.take_events().empty());
}

TEST(DriverBot, ReadsTheLevelKeyOfEachMode) {
  EXPECT_STREQ(app::bot::level_key(0), "level_number1");
  EXPECT_STREQ(app::bot::level_key(1), "level_number");
  EXPECT_STREQ(app::bot::level_key(2), "level_number2");
  EXPECT_EQ(app::bot::level_key(3), nullptr);
}

// ---- the shipped levels --------------------------------------------------------------

// The sanitizer build runs ten times slower; there a sample of the levels is driven
// (the first, every fifth and the last of each set), which still goes through every
// kind of segment, and the order of difficulty is left to the plain build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSampleOnly = true;
#else
constexpr bool kSampleOnly = false;
#endif

bool sampled(const content::levels::LevelInfo& level, std::size_t set_size) {
  return level.index % 5 == 0 || static_cast<std::size_t>(level.index) + 1 == set_size;
}

// Every level of the three sets, driven by the bot from the stored choice as the menu
// leaves it: each reaches its finish without a reset or a crash, every deadly level
// finishes well inside the time trial's clock, and each set gets harder in order.
TEST(DriverBot, DrivesEveryShippedLevelToItsFinishHarderInOrder) {
  // The time trial gives 300 s; the bot must leave at least this much of it.
  constexpr double kTimeTrialSeconds = 300, kTimeTrialMargin = 100;
  const std::size_t per_set[] = {21, 21, 16};
  const auto& levels = content::levels::all_levels();
  std::vector<float> figures[3];
  for (const content::levels::LevelInfo& level : levels) {
    SCOPED_TRACE(level.file);
    ASSERT_FALSE(level.route.empty());
    if (kSampleOnly && !sampled(level, per_set[level.mode])) continue;
    app_test::TempDir dir;
    const app::bot::LevelDriveResult run = app::bot::drive_level(level, dir.path(), 240);
    EXPECT_TRUE(run.finished) << run.where;
    // The line is laid so that a careful driver needs neither the reset nor a crash.
    EXPECT_EQ(run.resets + run.put_backs, 0) << run.where;
    if (level.mode == 1) {
      EXPECT_LE(run.seconds, kTimeTrialSeconds - kTimeTrialMargin);
    }
    figures[level.mode].push_back(content::levels::difficulty(content::levels::level_stats(level), run.seconds));
  }
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE("set " + std::to_string(mode));
    if (kSampleOnly) continue;
    EXPECT_EQ(figures[mode].size(), per_set[mode]) << "a level file is missing or was left out";
    for (std::size_t i : content::levels::difficulty_drops(figures[mode]))
      ADD_FAILURE() << "level " << i + 1 << " is easier than level " << i << ": " << figures[mode][i] << " after "
                    << figures[mode][i - 1];
  }
}

}  // namespace
