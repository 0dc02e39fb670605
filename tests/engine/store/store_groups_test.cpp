// Groups of writes reach the file whole: a process killed at any disk write leaves the
// store as it was after some group, never in between; a flushed group survives a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>

#include "engine/store/sqlite_prefs_store.h"
#include "engine/store/store_test_util.h"
#include "support/fault_vfs.h"

namespace fs = std::filesystem;
using engine::SqlitePrefsStore;
using store_test::TempDir;
using testing_support::Fault;
using testing_support::FaultOp;
using testing_support::FaultVfs;

namespace {

constexpr int kGroups = 8;

// Writes kGroups groups of three keys each, all three the group's number, and is
// killed straight after disk write or sync number `kill_at` (counted from 1). Returns
// true when the run ended before that write.
bool run_killed_at(const fs::path& file, int kill_at) {
  pid_t child = ::fork();
  if (child == 0) {
    static std::atomic<int> writes{0};
    FaultVfs& vfs = FaultVfs::get();
    auto kill_here = [kill_at] {
      if (++writes == kill_at) ::kill(::getpid(), SIGKILL);
    };
    vfs.add({.op = FaultOp::Write, .after = kill_here});
    vfs.add({.op = FaultOp::Sync, .after = kill_here});
    {
      SqlitePrefsStore store(file, {FaultVfs::kName});
      for (int g = 1; g <= kGroups; ++g) {
        for (const char* key : {"First", "cashin", "sound"}) store.set_int(key, g);
        store.commit();
      }
      store.flush();
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(StoreGroups, AKillAtAnyDiskWriteLeavesTheStoreAsAfterSomeGroup) {
  std::set<int> seen;
  int kill_at = 1;
  for (; kill_at < 500; ++kill_at) {
    TempDir dir;
    const fs::path file = dir / "progress.db";
    const bool finished = run_killed_at(file, kill_at);
    SqlitePrefsStore store(file);
    SCOPED_TRACE("killed at disk write " + std::to_string(kill_at));
    EXPECT_TRUE(store.moved_aside_to().empty());
    const int first = store.get_int("First");
    EXPECT_EQ(store.get_int("cashin"), first) << "half a group on disk";
    EXPECT_EQ(store.get_int("sound"), first) << "half a group on disk";
    seen.insert(first);
    if (finished) {
      EXPECT_EQ(first, kGroups);
      break;
    }
  }
  EXPECT_LT(kill_at, 500) << "the run never finished";
  EXPECT_GE(seen.size(), 2u) << "the kills should land before and after some commit";
}

// flush() returns once the group is on the disk: a kill right after it keeps it.
TEST(StoreGroups, AFlushedGroupSurvivesAKill) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore store(file);
    for (int i = 1; i <= 50; ++i) store.set_int("Coins", i);
    store.set_string("LastCar", "Bus");
    store.flush();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  SqlitePrefsStore store(file);
  EXPECT_EQ(store.get_int("Coins"), 50);
  EXPECT_EQ(store.get_string("LastCar"), "Bus");
  EXPECT_TRUE(store.moved_aside_to().empty());
}

}  // namespace
