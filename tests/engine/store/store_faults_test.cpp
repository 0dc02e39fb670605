// The store on a disk that refuses: full, read-only, locked by someone else, failing
// a write now and then, or with a stale journal beside it. Saved progress is never moved
// aside or hidden for it, the game runs on from memory, says so once, and saves
// everything it kept as soon as the disk takes writes again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "engine/log/console.h"
#include "engine/store/sqlite_prefs_store.h"
#include "engine/store/store_test_util.h"
#include "support/fault_vfs.h"

namespace fs = std::filesystem;
using engine::SqlitePrefsStore;
using store_test::log_lines_with;
using store_test::TempDir;
using testing_support::Fault;
using testing_support::FaultOp;
using testing_support::FaultVfs;

namespace {

const SqlitePrefsStore::Options kFaulty{FaultVfs::kName};

// A saved game, closed cleanly (no log, no index beside it).
void save_game(const fs::path& file) {
  SqlitePrefsStore store(file);
  store.set_int("First", 1);
  store.set_int("cashin", 5000);
  store.set_string("uname", "Ann");
}

void expect_saved_game(const SqlitePrefsStore& store) {
  EXPECT_EQ(store.get_int("First"), 1);
  EXPECT_EQ(store.get_int("cashin"), 5000);
  EXPECT_EQ(store.get_string("uname"), "Ann");
}

// At start-up the disk is full (or the folder read-only): the store is read, not moved
// aside; the game runs on from it; what the player earns meanwhile is saved once the
// disk takes writes again.
TEST(StoreFaults, AFullDiskOrReadOnlyFolderAtStartUpKeepsTheSavedGameAndSavesLater) {
  struct Case {
    const char* what;
    std::function<void(FaultVfs&)> refuse;
  } cases[] = {
      {"full disk", testing_support::add_full_disk},
      {"read-only folder", testing_support::add_read_only_folder},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "progress.db";
    save_game(file);
    FaultVfs& vfs = FaultVfs::get();
    c.refuse(vfs);
    engine::console().clear();
    {
      SqlitePrefsStore store(file, kFaulty);
      EXPECT_TRUE(store.moved_aside_to().empty());
      expect_saved_game(store);
      store.set_int("cashin", 5200);
      store.commit();
      store.set_int("reward", 1);
      EXPECT_FALSE(store.flush());
      EXPECT_EQ(store.get_int("cashin"), 5200) << "the game runs on from memory";
      EXPECT_EQ(log_lines_with("Progress c"), 1u) << "said once";

      vfs.clear();  // space freed, the folder writable again
      EXPECT_TRUE(store.flush());
      EXPECT_EQ(log_lines_with("saved again"), 1u);
    }
    EXPECT_FALSE(fs::exists(dir / "progress.db.broken"));
    SqlitePrefsStore again(file);
    EXPECT_EQ(again.get_int("cashin"), 5200);
    EXPECT_EQ(again.get_int("reward"), 1);
    EXPECT_EQ(again.get_string("uname"), "Ann");
  }
}

// Writes start failing during play: every value stays readable, the player is told
// once however many groups fail, and nothing earned meanwhile is lost.
TEST(StoreFaults, WritesFailingDuringPlayAreKeptAndSavedWhenTheDiskRecovers) {
  struct Case {
    const char* what;
    Fault fault;
  } cases[] = {
      {"disk full", {.op = FaultOp::Write, .code = SQLITE_FULL}},
      {"I/O error on write", {.op = FaultOp::Write, .code = SQLITE_IOERR_WRITE}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "progress.db";
    engine::console().clear();
    FaultVfs& vfs = FaultVfs::get();
    {
      SqlitePrefsStore store(file, kFaulty);
      store.set_int("cashin", 300);
      ASSERT_TRUE(store.flush());
      vfs.add(c.fault);
      for (int coin = 1; coin <= 20; ++coin) {
        store.set_int("cashin", 300 + 10 * coin);
        store.commit();
        EXPECT_FALSE(store.flush());
      }
      EXPECT_EQ(store.get_int("cashin"), 500);
      EXPECT_EQ(log_lines_with("Progress could not be saved"), 1u);
      vfs.clear();
      EXPECT_TRUE(store.flush());
    }
    EXPECT_FALSE(fs::exists(dir / "progress.db.broken"));
    EXPECT_EQ(SqlitePrefsStore(file).get_int("cashin"), 500);
  }
}

// Another program holds the write lock: a write never waits for it (the frame goes
// on), and the value reaches the file once the lock is released.
TEST(StoreFaults, ABusyLockNeverMakesAWriteWaitAndTheValueIsSavedAfterwards) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  save_game(file);
  SqlitePrefsStore store(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store.set_int("cashin", 5500);
  // The store tries at once, finds the lock taken and does not wait the lock out.
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.get_int("cashin"), 5500);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.moved_aside_to().empty());
  EXPECT_EQ(SqlitePrefsStore(file).get_int("cashin"), 5500);
}

// A journal that no transaction of ours left (garbage from a copy, a crash of some
// other tool) is no reason to hide the saved game, in this run or the next.
TEST(StoreFaults, AGarbageJournalBesideAGoodStoreNeitherHidesNorLosesTheSavedGame) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  save_game(file);
  store_test::write_bytes(dir / "progress.db-journal", std::string(600, '\x5a'));
  engine::console().clear();
  {
    SqlitePrefsStore store(file);
    EXPECT_TRUE(store.moved_aside_to().empty());
    expect_saved_game(store);
    store.set_int("cashin", 6000);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_TRUE(engine::console().texts().empty()) << engine::console().texts().front();
  SqlitePrefsStore again(file);
  EXPECT_EQ(again.get_int("cashin"), 6000);
  EXPECT_EQ(again.get_string("uname"), "Ann");
}

// When nothing of the file can be read for now, the session starts fresh but never
// writes over the saved game it could not see.
TEST(StoreFaults, AStoreThatCannotBeReadAtAllIsNeverWrittenOver) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  save_game(file);
  const std::string before = store_test::read_bytes(file);
  FaultVfs& vfs = FaultVfs::get();
  vfs.add({.op = FaultOp::Open, .file = testing_support::FaultFile::Main, .code = SQLITE_IOERR_READ});
  engine::console().clear();
  {
    SqlitePrefsStore store(file, kFaulty);
    EXPECT_TRUE(store.moved_aside_to().empty());
    EXPECT_EQ(store.get_int("cashin"), 0);
    store.set_int("cashin", 300);
    vfs.clear();
    EXPECT_FALSE(store.flush()) << "a fresh session never buries the saved one";
  }
  EXPECT_EQ(log_lines_with("cannot be read now"), 1u);
  EXPECT_EQ(store_test::read_bytes(file), before);
  EXPECT_EQ(SqlitePrefsStore(file).get_int("cashin"), 5000);
}

}  // namespace
