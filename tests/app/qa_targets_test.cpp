#include <gtest/gtest.h>

#include "app/qa/context.h"
#include "app/qa/targets.h"
#include "app_fixture.h"

namespace {

using app::qa::resolve_object;

class QaTargets : public ::testing::Test {
 protected:
  QaTargets() : session(app_test::test_session_options(dir.path())) { session.boot(); }
  engine::World& world() { return *session.world(); }

  // The path of the object a TARGET names, or the failure's message.
  std::string resolve(const std::string& target) {
    try {
      return resolve_object(world(), target).path();
    } catch (const app::qa::Failure& f) {
      return std::string("FAIL: ") + f.what();
    }
  }

  app_test::TempDir dir;
  app::Session session;
};

TEST_F(QaTargets, NamesObjectsEveryWayTheLanguageAllows) {
  struct Case {
    const char* target;
    const char* found;  // a path, or the start of a failure message
  } cases[] = {
      {"Canvas/Panel/Play", "Canvas/Panel/Play"},
      {"/Canvas/Panel", "Canvas/Panel"},
      {"Goal", "Goal"},
      {"Canvas/Hidden", "Canvas/Hidden"},  // inactive objects can still be checked
      {"tag:Player", "Keeper"},
      {"Gadget", "Canvas"},
      {"Keeper", "Keeper"},  // through Keeper.inst
      {"Gadget.panel", "Canvas/Panel"},
      {"Gadget.items[1]", "Canvas/Volume"},
      {"Gadget.items[0]", "Canvas/Panel/Play"},
      {"Gadget.items[2]", "FAIL: Gadget.items holds 2 entries; index 2 is out of range"},
      {"Gadget.items[x]", "FAIL: the index in \"items[x]\" is not a whole number"},
      {"Gadget.speed", "FAIL: Gadget.speed is not a reference to an object"},
      {"Gadget.wheels", "FAIL: Gadget has no field \"wheels\""},
      {"Twin", "FAIL: Twin is ambiguous: 2 live components (Twins/A, Twins/B); name one as PATH:Twin"},
      {"tag:Enemy", "FAIL: no active object with tag \"Enemy\""},
      {"Canvas/Nope", "FAIL: no object at \"Canvas/Nope\""},
      {"Nope", "FAIL: no object at \"Nope\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string got = resolve(c.target);
    EXPECT_EQ(got.substr(0, std::string(c.found).size()), c.found) << got;
  }
}

TEST_F(QaTargets, InstanceFieldWinsAndTheOnlyLiveComponentIsTheFallback) {
  auto* keeper = world().find("Keeper")->get_component<app_test::Keeper>();
  // A second Keeper on a hidden object: the instance field still decides.
  engine::GameObject& spare = world().create_object("Spare");
  spare.add_component<app_test::Keeper>();
  spare.set_active(false);
  app_test::Keeper::inst = keeper;
  EXPECT_EQ(resolve("Keeper"), "Keeper");
  app_test::Keeper::inst = spare.get_component<app_test::Keeper>();
  EXPECT_EQ(resolve("Keeper"), "Spare");
  // Unset: of two live copies the one on screen is meant.
  app_test::Keeper::inst.reset();
  EXPECT_EQ(resolve("Keeper"), "Keeper");
  // Both hidden: ambiguous as a component, though the root object named Keeper is still a target.
  world().find("Keeper")->set_active(false);
  EXPECT_THROW(app::qa::resolve_component(world(), *app::qa::find_type("Keeper")), app::qa::Failure);
  EXPECT_EQ(resolve("Keeper"), "Keeper");
}

TEST_F(QaTargets, ADestroyedReferenceIsReportedNotFollowed) {
  world().destroy(*world().find("Canvas/Panel"));
  session.frames(1);
  EXPECT_EQ(resolve("Gadget.panel"), "FAIL: Gadget.panel holds no object (not set or destroyed)");
  EXPECT_EQ(resolve("Gadget.items[0]"), "FAIL: Gadget.items[0] holds no object (not set or destroyed)");
}

TEST_F(QaTargets, MoveTeleportsToAPointOrOntoAnotherObject) {
  std::ostringstream out;
  auto s = app::qa::run_lines(app::qa::parse_script("move Mover 1 2 3"), session, out);
  EXPECT_EQ(s.failed, 0);
  EXPECT_EQ(world().find("Mover")->transform().position(), engine::Vec3(1, 2, 3));
  app::qa::run_lines(app::qa::parse_script("move Mover onto Goal"), session, out);
  EXPECT_EQ(world().find("Mover")->transform().position(), engine::Vec3(5, 1, 2));
}

}  // namespace
