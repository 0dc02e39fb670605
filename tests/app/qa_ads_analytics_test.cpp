// The analytics commands of the QA language and the SDKs a session installs.
#include <gtest/gtest.h>

#include <fstream>

#include "app_fixture.h"
#include "platform/ads/mobile_ads.h"
#include "qa_ads_probe.h"

namespace {

using app_test::check_scripts;

TEST(QaAnalytics, ResultOfTheDependencyCheck) {
  check_scripts({
      {"analytics maybe", {"FAIL 1: analytics maybe: analytics must be available or unavailable, not \"maybe\""}},
      {"analytics", {"FAIL 1: analytics: usage: analytics available | unavailable"}},
      {"boot\ncall AdProbe.Check\nwait 0.5\nexpect field AdProbe.status == 0", {"ok 4"}},
      {"analytics unavailable\nboot\ncall AdProbe.Check\nwait 0.5\nexpect field AdProbe.status == 7", {"ok 5"}},
      {"boot\nanalytics unavailable\ncall AdProbe.Check\nwait 0.5\nexpect field AdProbe.status == 7", {"ok 5"}},
      // After boot the setting is for the next check; one already asked keeps its answer.
      {"boot\ncall AdProbe.Check\nanalytics unavailable\nwait 0.5\nexpect field AdProbe.status == 0\n"
       "call AdProbe.Check\nwait 0.5\nexpect field AdProbe.status == 7\nanalytics available\ncall AdProbe.Check\n"
       "wait 0.5\nexpect field AdProbe.status == 0",
       {"ok 5", "ok 8", "ok 12"}},
      {"analytics unavailable\nboot\nrestart\ncall AdProbe.Check\nwait 0.5\nexpect field AdProbe.status == 7",
       {"ok 6"}},
  });
}

TEST(QaAnalytics, ExpectEventCountsThisRunsEvents) {
  check_scripts({
      {"boot\ncall AdProbe.Log \"tap\"\ncall AdProbe.Log \"tap\"\ncall AdProbe.Log \"two words\"\n"
       "expect event \"tap\"\nexpect event \"tap\" 2\nexpect event \"two words\" 1\nexpect event tap 1\n"
       "expect no-event \"tap\"\nexpect no-event \"swipe\"\nexpect event \"swipe\"\nexpect event \"swipe\" 0",
       {"ok 5", "ok 6", "ok 7", "FAIL 8: expect event tap 1: logged 2 times (3 events; the last: \"tap\", \"tap\", "
                                "\"two words\")",
        "FAIL 9: expect no-event \"tap\": logged 2 times", "ok 10",
        "FAIL 11: expect event \"swipe\": logged 0 times", "ok 12"}},
      {"expect event \"tap\"", {"FAIL 1: expect event \"tap\": the game is not running: add boot first"}},
      {"boot\nexpect event", {"FAIL 2: expect event: usage: expect event \"NAME\" [COUNT]"}},
      {"boot\nexpect event \"tap\" -1\nexpect event \"tap\" x",
       {"FAIL 2: expect event \"tap\" -1: the count cannot be negative",
        "FAIL 3: expect event \"tap\" x: the count must be a whole number"}},
      {"boot\nexpect no-event", {"FAIL 2: expect no-event: usage: expect no-event \"NAME\""}},
      // A restarted program starts with no events in memory; the file keeps them.
      {"boot\ncall AdProbe.Log \"tap\"\nrestart\nexpect no-event \"tap\"", {"ok 4"}},
  });
}

// Quotes inside a name are escaped in the JSON. The time is built up frame by frame, so 30 frames
// land just under 0.5 and the full double is compared. Before boot the dump prints nothing and is
// no failure.
TEST(QaAnalytics, DumpEventsPrintsTheEventFilesLines) {
  check_scripts({
      {"dump events", {}},
      {"boot\ncall AdProbe.Log \"say \\\"hi\\\"\"\nframes 30\ncall AdProbe.Log \"b\"\ndump events",
       {"{\"event\":\"say \\\"hi\\\"\",\"t\":0}", "{\"event\":\"b\",\"t\":0.49999999999999994}"}},
  });
}

TEST(QaAnalytics, EveryWorldGetsBothSdksAndEventsGoToTheDataFolder) {
  app_test::TempDir dir;
  app::Session session(app_test::probe_session_options(dir.path()));
  EXPECT_EQ(session.ads(), nullptr);
  EXPECT_EQ(session.analytics(), nullptr);
  ASSERT_TRUE(session.boot());
  ASSERT_NE(session.ads(), nullptr);
  ASSERT_NE(session.analytics(), nullptr);
  session.analytics()->log_event("first_run");
  session.restart();
  ASSERT_NE(session.analytics(), nullptr);
  session.analytics()->log_event("second_run");
  // The session is still open here, so both lines must already be in the file. The first one
  // outlives the restart, which shows that the file is added to and not begun again, while t
  // starts from 0 in the new run.
  std::ifstream in(dir.path() / app::Session::kEventFile);
  std::string a, b;
  std::getline(in, a);
  std::getline(in, b);
  EXPECT_EQ(a, "{\"event\":\"first_run\",\"t\":0}");
  EXPECT_EQ(b, "{\"event\":\"second_run\",\"t\":0}");
  EXPECT_EQ(session.ads()->simulation().latency, 0.5);  // the defaults of a fresh QA run
  EXPECT_EQ(session.ads()->simulation().show_time, 3.0);
  EXPECT_TRUE(session.ads()->simulation().watch_in_full);
}

}  // namespace
