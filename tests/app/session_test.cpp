/*
 * Follows a session from the values set before boot through stepping and restart to its end.
 * Stored values and the log live in the data folder and outlast the session, while a restart
 * builds a new world with fresh statics and a frame count of zero. Each test creates its folder
 * before the session, so the folder is removed last.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "engine/log/console.h"

namespace {

using app_test::Gadget;

TEST(Session, StoredValuesReachTheBootedGameAndSurviveRestart) {
  app_test::TempDir dir;
  app::Session session(app_test::test_session_options(dir.path()));
  session.prefs().set_int("stored", 42);  // before boot, into the store the boot uses
  ASSERT_TRUE(session.boot());
  // A second boot is refused; starting over is the job of restart.
  EXPECT_FALSE(session.boot());
  // Looks the component up on each call, because restart replaces the world and a kept pointer
  // would refer to the old one.
  auto gadget = [&] { return session.world()->find("Canvas")->get_component<Gadget>(); };
  EXPECT_EQ(gadget()->stored, 42);
  EXPECT_EQ(session.world()->active_scene().name(), "First");

  // Written through the world this time: the new world reads 43, so the value passed through the
  // store and not through the old world.
  session.world()->prefs().set_int("stored", 43);
  session.restart();
  EXPECT_EQ(gadget()->stored, 43);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "progress.db"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "stuntworks.log"));
}

TEST(Session, ANewSessionOnTheSameFolderReadsWhatTheLastOneWrote) {
  app_test::TempDir dir;
  {
    // The inner block ends the first session before the second opens the same folder.
    app::Session first(app_test::test_session_options(dir.path()));
    first.prefs().set_float("music", 0.5f);
    // The two keys differ only in case and must stay separate entries, even with different types.
    first.prefs().set_int("Music", 1);
  }
  app::Session second(app_test::test_session_options(dir.path()));
  EXPECT_EQ(second.prefs().get_float("music"), 0.5f);
  EXPECT_EQ(second.prefs().get_int("Music"), 1);
}

// Both statics are moved away from their starting state first, so the checks cannot pass on
// leftovers. The count of 0 also shows that restart itself runs no frame.
TEST(Session, RestartStartsStaticsOverAndTheClockAgain) {
  app_test::TempDir dir;
  app::Session session(app_test::test_session_options(dir.path()));
  session.boot();
  Gadget::isnextClick = true;
  app_test::Keeper::inst.reset();
  session.frames(10);
  session.restart();
  EXPECT_FALSE(Gadget::isnextClick);
  EXPECT_NE(app_test::Keeper::inst.get(), nullptr);  // set again by the new world's awake
  EXPECT_EQ(session.world()->time().frame_count(), 0u);
}

TEST(Session, DeviceSettingsApplyToEveryWorldItStarts) {
  app_test::TempDir dir;
  app::Session session(app_test::test_session_options(dir.path()));
  EXPECT_EQ(session.device_settings().reachability, engine::Reachability::LocalNetwork);
  EXPECT_EQ(session.device_settings().system_memory_mb, 4096);
  session.set_reachability(engine::Reachability::None);
  session.set_system_memory_mb(1024);
  session.boot();
  EXPECT_EQ(session.world()->device().reachability(), engine::Reachability::None);
  EXPECT_EQ(session.world()->device().system_memory_mb(), 1024);
  // Not set by this test, so it shows that changing one setting leaves the others alone.
  EXPECT_EQ(session.world()->device().graphics_memory_mb(), 2048);
  session.set_reachability(engine::Reachability::CarrierData);  // after boot: now and later
  EXPECT_EQ(session.world()->device().reachability(), engine::Reachability::CarrierData);
  session.restart();
  EXPECT_EQ(session.world()->device().reachability(), engine::Reachability::CarrierData);
  EXPECT_EQ(session.world()->device().system_memory_mb(), 1024);
}

// At 50 frames a second a frame lasts 0.02 s, so 5 frames give 0.1 s. Waiting 0.5 s adds 25
// frames, making 30, and waiting 0.01 s is rounded up to one more, making 31.
TEST(Session, FramesStepTheManualClockByOneFrameEach) {
  app_test::TempDir dir;
  auto options = app_test::test_session_options(dir.path());
  options.fps = 50;
  app::Session session(options);
  session.frames(3);  // before boot: nothing runs
  EXPECT_EQ(session.clock().now(), 0.0);
  session.boot();
  session.frames(5);
  EXPECT_NEAR(session.clock().now(), 0.1, 1e-9);
  session.wait(0.5);  // whole frames, at least that long
  EXPECT_EQ(session.world()->time().frame_count(), 30u);
  session.wait(0.01);
  EXPECT_EQ(session.world()->time().frame_count(), 31u);
}

// The session is closed before the file is read. It never boots, so the log file is already in use
// before there is a world.
TEST(Session, ConsoleLinesGoToTheLogFileInTheDataFolder) {
  app_test::TempDir dir;
  {
    app::Session session(app_test::test_session_options(dir.path()));
    engine::console().log("hello log file");
  }
  std::ifstream in(dir.path() / "stuntworks.log");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "hello log file");
}

}  // namespace
