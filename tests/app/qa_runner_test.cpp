/*
 * Runs script files from disk and checks the exit code, the report and what passes from one file
 * to the next. The fixture writes the scripts into a temporary folder and collects the report in
 * one stream, emptied before each run, so a check sees the latest run alone. The last test covers
 * how command line options become run settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/qa/runner.h"
#include "app_fixture.h"

namespace {

class QaRunner : public ::testing::Test {
 protected:
  // The unnamed stream closes at the end of its statement, so the text is on disk before a runner
  // opens the file.
  std::string write(const std::string& name, const std::string& text) {
    auto p = dir.path() / name;
    std::ofstream(p) << text;
    return p.string();
  }
  int run(const std::vector<std::string>& files, app::qa::RunSettings settings = app_test::test_run_settings()) {
    out.str("");
    return app::qa::run_script_files(files, settings, out);
  }

  app_test::TempDir dir;
  std::ostringstream out;
};

TEST_F(QaRunner, ExitCodeIsOneWhenAnyCheckFailedAndTheScriptGoesOn) {
  std::string green = write("green.qa", "boot\nexpect scene First\n");
  std::string red = write("red.qa", "boot\nexpect scene Second\nexpect scene First\n");
  EXPECT_EQ(run({green}), 0);
  EXPECT_EQ(out.str(), "# " + green + "\nok 2: expect scene First\n# 1 checks, 0 failed\n");
  EXPECT_EQ(run({red}), 1);
  EXPECT_NE(out.str().find("FAIL 2: expect scene Second: the scene is \"First\"\nok 3: expect scene First\n"),
            std::string::npos);
  EXPECT_EQ(run({red, green}), 1);
  EXPECT_EQ(run({(dir.path() / "missing.qa").string(), green}), 1);
  EXPECT_NE(out.str().find("missing.qa: cannot read the script"), std::string::npos);
  EXPECT_NE(out.str().find("ok 2: expect scene First"), std::string::npos);
}

// The first script changes a stored value and a static field; the second passes only if it sees
// neither change.
TEST_F(QaRunner, EveryFileGetsAFreshSessionAndFolder) {
  std::string writes = write("a.qa", "prefs set k int 5\nset Gadget.isnextClick true\n");
  std::string reads = write("b.qa", "expect prefs k == 0\nexpect field Gadget.isnextClick == false\n");
  // The temporary folders go under TMPDIR; point it here to see that none is left over.
  std::string old_tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  setenv("TMPDIR", dir.path().c_str(), 1);
  int code = run({writes, reads});
  // Put back before the checks and the second run, so that the later code does not work under the
  // changed TMPDIR. An empty old value is treated as unset.
  old_tmp.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", old_tmp.c_str(), 1);
  EXPECT_EQ(code, 0) << out.str();
  // rfind with position 0 tests for a prefix, so npos means the name does not start with it.
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().rfind("stuntworks-qa-", 0), std::string::npos) << e.path();

  // With a data folder given, scripts share it as a player's runs would.
  auto shared = app_test::test_run_settings();
  // Now the 5 stored by a.qa is still there for b.qa, whose first line fails. Line numbers in the
  // report start again with each file.
  shared.data_dir = dir.path() / "data";
  EXPECT_EQ(run({writes, reads}, shared), 1);
  EXPECT_NE(out.str().find("FAIL 1: expect prefs k == 0: found int 5"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shared.data_dir / "progress.db"));
}

TEST_F(QaRunner, CommandLineSettingsReachTheRun) {
  app::Options o;
  o.seed = 9;
  o.fps = 30;
  o.data_dir = "/somewhere";
  auto r = app::qa::run_settings(o);
  EXPECT_TRUE(r.data_dir.empty());  // a player's folder is never used unless asked for
  EXPECT_EQ(r.seed, 9u);
  EXPECT_EQ(r.fps, 30);
  o.data_dir_given = true;
  EXPECT_EQ(app::qa::run_settings(o).data_dir, "/somewhere");
}

}  // namespace
