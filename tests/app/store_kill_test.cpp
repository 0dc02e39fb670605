// A player's game killed at any disk write: the first run, a daily claim and a level
// completion are each stored whole or not at all, whatever moment the kill comes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/qa/parser.h"
#include "app/qa/runner.h"
#include "app/session.h"
#include "app_fixture.h"
#include "engine/store/sqlite_prefs_store.h"
#include "support/fault_vfs.h"

namespace fs = std::filesystem;
using testing_support::FaultOp;
using testing_support::FaultVfs;

namespace {

// A new player: the first menu start, the day-1 claim, then stunt level 1 completed
// and its result counted into the wallet.
constexpr const char* kRun = R"(
boot
wait 3
frames 2
press MainMenu/Canvas/MainPanel/DailyReward
frames 1
press MainMenu/Canvas/DailyRewardPanel/claimbtn
frames 2
load GamePlay
frames 2
call GamePlayUI.skipsanicall
wait 1
call GCParkingbarScrip.completecond
wait 12
)";

// Plays the run in a child process killed straight after disk write (or sync) number
// `kill_at`; 0 never kills. Returns the number of disk writes when the run finished,
// -1 when it was killed.
int play_killed_at(const fs::path& dir, int kill_at) {
  const fs::path count_file = dir / "writes.txt";
  pid_t child = ::fork();
  if (child == 0) {
    static std::atomic<int> writes{0};
    FaultVfs& vfs = FaultVfs::get();
    auto count = [kill_at] {
      if (++writes == kill_at) ::kill(::getpid(), SIGKILL);
    };
    vfs.add({.op = FaultOp::Write, .after = count});
    vfs.add({.op = FaultOp::Sync, .after = count});
    {
      app::SessionOptions o;
      o.data_dir = dir;
      o.store_vfs = FaultVfs::kName;
      app::Session session(std::move(o));
      std::ostringstream out;
      app::qa::run_lines(app::qa::parse_script(kRun), session, out);
    }
    std::ofstream(count_file) << writes.load();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  int n = -1;
  std::ifstream(count_file) >> n;
  return n;
}

// The rules no kill may break. Returns how far the run got: 0 nothing, 1 first run,
// 2 daily claim, 3 level completed.
int check_whole(const engine::PrefsStore& s) {
  const bool first = s.get_int("First") == 1;
  const bool claimed = s.get_int("reward") == 1;
  const bool completed = s.has_key("0star1");
  EXPECT_EQ(s.has_key("cashin"), first);
  if (first) {
    EXPECT_EQ(s.get_float("sound"), 1.0f);
    EXPECT_EQ(s.get_float("music"), 1.0f);
  }
  EXPECT_TRUE(!claimed || first) << "a claim before the first run";
  EXPECT_EQ(s.get_int("T"), claimed ? 1 : 0) << "the claim without its countdown";
  EXPECT_EQ(s.get_string("claimTime").empty(), !claimed) << "the claim without its time";
  const int base = first ? 300 + (claimed ? 200 : 0) : 0;
  EXPECT_TRUE(!completed || claimed) << "a completion before the claim";
  EXPECT_EQ(s.get_int("level_number1"), completed ? 1 : 0) << "stars stored, the next level not";
  EXPECT_EQ(s.get_int("compare1"), completed ? 1 : 0) << "stars stored, the unlock not";
  if (completed) {
    EXPECT_GE(s.get_int("cashin"), base);
  } else if (first) {
    EXPECT_EQ(s.get_int("cashin"), base) << "coins paid without their reason";
  }
  return completed ? 3 : claimed ? 2 : first ? 1 : 0;
}

TEST(StoreKills, EveryGameActionIsStoredWholeWhereverTheKillComes) {
  int total = 0;
  {
    app_test::TempDir dir;
    total = play_killed_at(dir.path(), 0);
    ASSERT_GT(total, 0);
    engine::SqlitePrefsStore s(dir.path() / "progress.db");
    ASSERT_EQ(check_whole(s), 3) << "the run itself completes the level";
  }
  // Every write of the run (a run of today's game makes a few dozen); should that ever
  // grow past a few hundred, points spread evenly over it.
  const int stride = std::max(1, total / 300);
  std::set<int> reached;
  for (int k = 1; k <= total; k += stride) {
    SCOPED_TRACE("killed after disk write " + std::to_string(k) + " of " + std::to_string(total));
    app_test::TempDir dir;
    // How many writes a run makes depends on how the writer thread merges waiting
    // groups, so a late kill point may lie past the end of this run.
    const bool finished = play_killed_at(dir.path(), k) >= 0;
    engine::SqlitePrefsStore s(dir.path() / "progress.db");
    EXPECT_TRUE(s.moved_aside_to().empty());
    const int got = check_whole(s);
    if (finished) {
      EXPECT_EQ(got, 3) << "a run that ended normally keeps everything";
    }
    reached.insert(got);
  }
  EXPECT_GE(reached.size(), 3u) << "the kills should fall between the actions too";
}

}  // namespace
