// The QA `drive` command: what it holds on the active car, and a clear failed check
// for every way it can be misused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/bot/driver_bot.h"
#include "app/qa/runner.h"
#include "app/session.h"
#include "app_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using platform::DriveControl;

// "Start" holds a car standing on a slab, or nothing to drive.
std::vector<engine::SceneEntry> scenes(bool with_car) {
  // The builder captures with_car by value because it is called after this function has returned.
  // Without a car the scene still holds the ground, so boot passes and it is the drive command
  // that must report the missing car.
  return {{"Start", [with_car](engine::World& w) {
             w.create_object("Ground").add_component<engine::BoxCollider>().size = {50, 1, 50};
             if (!with_car) return;
             engine::GameObject& car = w.create_object("Car");
             car.transform().set_position({0, 1, 0});
             car.add_component<engine::Rigidbody>().mass = 1000;
             car.add_component<engine::BoxCollider>().size = {1.8f, 0.6f, 4};
             car.add_component<platform::VehicleController>();
           }}};
}

struct DriveRun {
  // Empty when one of these scripts goes through: boot, frames and drive print nothing on success,
  // so a line here is a failure.
  std::vector<std::string> lines;
  // Stays empty when the script never got as far as a world, or when no car is active, so check
  // the size before indexing.
  std::vector<float> held;  // gas, brake, steer, handbrake, nitro of the car after the script
};

// Runs the script in a session of its own and reads the car's inputs while that session is still
// alive, since the car belongs to its world. The folder is declared first so that it outlives the
// session using it.
DriveRun run(const std::string& script, bool with_car = true) {
  app_test::TempDir dir;
  app::SessionOptions o = app_test::test_session_options(dir.path());
  o.build_list = [with_car] { return scenes(with_car); };
  DriveRun r;
  std::ostringstream out;
  {
    app::Session session(std::move(o));
    app::qa::run_lines(app::qa::parse_script(script), session, out);
    if (engine::World* w = session.world())
      if (platform::VehicleController* car = app::bot::active_car(*w))
        for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Steer, DriveControl::Handbrake,
                               DriveControl::Nitro})
          r.held.push_back(car->held(c));
  }
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

TEST(QaDrive, HoldsEachInputOnTheActiveCarUntilChanged) {
  // The frames between the commands show that stepping does not clear an input. Gas is set twice
  // and ends at 0.5; the other four keep their first value.
  DriveRun r = run("boot\ndrive gas 1\ndrive brake 0.25\ndrive steer -0.5\ndrive handbrake 1\ndrive nitro 1\n"
              "frames 2\ndrive gas 0.5\nframes 1");
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(r.lines.empty()) << r.lines.front();
  EXPECT_EQ(r.held, (std::vector<float>{0.5f, 0.25f, -0.5f, 1, 1}));
}

TEST(QaDrive, SaysClearlyWhyItCannotDrive) {
  struct Case {
    const char* script;
    bool with_car;
    // The start of the expected line: the number after FAIL is the script line, then come the
    // command as written and the reason.
    const char* want;
  } cases[] = {
      {"drive gas 1", true, "FAIL 1: drive gas 1: the game is not running: add boot first"},
      {"boot\ndrive gas 1", false, "FAIL 2: drive gas 1: no car is active"},
      {"boot\ndrive bot on", false, "FAIL 2: drive bot on: no car is active"},
      {"boot\ndrive gas 1.5", true, "FAIL 2: drive gas 1.5: gas must be 0 to 1, not 1.5"},
      {"boot\ndrive brake -0.1", true, "FAIL 2: drive brake -0.1: brake must be 0 to 1, not -0.1"},
      {"boot\ndrive handbrake 2", true, "FAIL 2: drive handbrake 2: handbrake must be 0 to 1, not 2"},
      {"boot\ndrive nitro -1", true, "FAIL 2: drive nitro -1: nitro must be 0 to 1, not -1"},
      {"boot\ndrive steer -1.5", true, "FAIL 2: drive steer -1.5: steer must be -1 to 1, not -1.5"},
      {"boot\ndrive steer full", true, "FAIL 2: drive steer full: the steer value must be a number, not \"full\""},
      {"boot\ndrive clutch 1", true, "FAIL 2: drive clutch 1: drive takes gas, brake, steer, handbrake, nitro or bot"},
      {"boot\ndrive gas", true, "FAIL 2: drive gas: usage: drive gas|brake|steer|handbrake|nitro VALUE"},
      {"boot\ndrive bot maybe", true, "FAIL 2: drive bot maybe: drive bot takes on or off, not \"maybe\""},
      {"boot\ndrive bot on\ndrive gas 1", true, "FAIL 3: drive gas 1: the driver bot is driving: drive bot off first"},
      {"prefs set modeset int 7\nboot\ndrive bot on", true,
       "FAIL 3: drive bot on: no driving line for the stored level (modeset 7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    DriveRun r = run(c.script, c.with_car);
    // The commands before the bad one must pass silently. Stopping here also keeps lines[0] valid.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].substr(0, std::string(c.want).size()), c.want) << r.lines[0];
  }
}

// Stunt level 1's line starts ahead of the car, so the bot gives gas; off, it lets go.
TEST(QaDrive, TheBotTakesTheWheelDuringFramesUntilSwitchedOff) {
  DriveRun on = run("boot\ndrive bot on\nframes 5");
  EXPECT_TRUE(on.lines.empty()) << on.lines.front();
  ASSERT_EQ(on.held.size(), 5u);
  EXPECT_GT(on.held[0], 0.5f) << "gas";
  // The script begins like the one above, so the bot has pressed the gas before it is switched
  // off; all five inputs must then read zero.
  DriveRun off = run("boot\ndrive bot on\nframes 5\ndrive bot off\nframes 5");
  EXPECT_EQ(off.held, (std::vector<float>{0, 0, 0, 0, 0}));
}

// Steer is set to both ends and keeps the last, -1. Handbrake is not touched and reads 0, and
// drive bot off is accepted with no bot running.
TEST(QaDrive, ValuesAtTheEndsOfTheirRangeAreHeld) {
  DriveRun r = run("boot\ndrive gas 0\ndrive brake 1\ndrive steer 1\ndrive steer -1\ndrive nitro 0\ndrive bot off");
  EXPECT_TRUE(r.lines.empty()) << r.lines.front();
  EXPECT_EQ(r.held, (std::vector<float>{0, 1, -1, 0, 0}));
}

}  // namespace
