/*
 * Checks what the SQLite store does when it cannot use what lies at its path. A damaged file is
 * moved aside with its log and a fresh store takes its place, while a folder, a FIFO or a missing
 * parent folder leaves a store that works from memory only. In both cases the session goes on and
 * the player gets one message. flush() tells the two apart: true when progress is saved, false
 * when it cannot be.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "engine/log/console.h"
#include "engine/store/sqlite_prefs_store.h"
#include "engine/store/store_test_util.h"

namespace fs = std::filesystem;
using engine::SqlitePrefsStore;
using store_test::log_lines_with;
using store_test::read_bytes;
using store_test::TempDir;
using store_test::write_bytes;

namespace {

// A store with enough keys to fill several pages, closed cleanly.
void make_full_store(const fs::path& file) {
  SqlitePrefsStore store(file);
  // At least 30000 bytes of values, so the file is larger than the three pages the damage case
  // needs.
  for (int i = 0; i < 300; ++i) store.set_string("level" + std::to_string(i), std::string(100, 'a'));
}

TEST(SqlitePrefsStore, ABrokenStoreIsMovedAsideAndTheGameStartsFresh) {
  // break_it prepares the file before any store under test opens it, and what names the case in a
  // failure.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> break_it;
  } cases[] = {
      {"not a database", [](const fs::path& f) { write_bytes(f, "this is not a save file\n"); }},
      {"a damaged page",
       [](const fs::path& f) {
         make_full_store(f);
         std::string bytes = read_bytes(f);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Only the second block of 4096 bytes is overwritten. The header at the start survives,
         // so a check of the header alone would not notice the damage.
         bytes.replace(4096, 4096, std::string(4096, '\xff'));
         write_bytes(f, bytes);
       }},
      {"a table of another shape",
       [](const fs::path& f) {
         // A valid database with a prefs table of other columns: SQLite opens it without
         // complaint, so the store has to look at the table's shape itself.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 1)",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "progress.db";
    c.break_it(file);
    // Taken before the store opens and moves the file, to compare with the copy later.
    const std::string before = read_bytes(file);
    write_bytes(dir / "progress.db-wal", "stale log");
    engine::console().clear();
    {
      // Closed at the end of this scope, so the store opened further down reads what really
      // reached the disk.
      SqlitePrefsStore store(file);
      EXPECT_EQ(store.moved_aside_to(), dir / "progress.db.broken");
      EXPECT_TRUE(store.all().empty());
      store.set_int("Coins", 10);
      EXPECT_TRUE(store.flush()) << "the fresh store saves";
    }
    EXPECT_EQ(log_lines_with("could not be read"), 1u);
    // Together with the line above: one message in all, and it is the one about the unreadable
    // file.
    EXPECT_EQ(engine::console().texts().size(), 1u) << "the player is told once, and only that";
    EXPECT_EQ(read_bytes(dir / "progress.db.broken"), before) << "kept byte for byte";
    EXPECT_EQ(read_bytes(dir / "progress.db.broken-wal"), "stale log") << "its log goes with it";
    SqlitePrefsStore again(file);
    EXPECT_TRUE(again.moved_aside_to().empty()) << "the fresh store is healthy";
    EXPECT_EQ(again.get_int("Coins"), 10);
  }
}

TEST(SqlitePrefsStore, AnEarlierBrokenStoreIsNeverOverwritten) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  for (const char* junk : {"first junk", "second junk"}) {
    write_bytes(file, junk);
    // Opening is enough to move the junk aside. The store closes at the end of the pass, before
    // the next junk is written to the same path.
    SqlitePrefsStore store(file);
  }
  EXPECT_EQ(read_bytes(dir / "progress.db.broken"), "first junk");
  EXPECT_EQ(read_bytes(dir / "progress.db.broken-2"), "second junk");
}

TEST(SqlitePrefsStore, AFolderThatCannotBeMadeStillGivesAStoreForTheSession) {
  TempDir dir;
  write_bytes(dir / "data", "a file where the data folder should be");
  engine::console().clear();
  SqlitePrefsStore store(dir / "data" / "progress.db");
  store.set_int("Coins", 3);
  EXPECT_EQ(store.get_int("Coins"), 3);
  // Reading back 3 works from memory, so only flush() shows that the value did not reach the disk.
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.moved_aside_to().empty());
  EXPECT_EQ(log_lines_with("Progress cannot be saved"), 1u);
  EXPECT_EQ(read_bytes(dir / "data"), "a file where the data folder should be");
}

}  // namespace

namespace {

// Something that is not a file where the store should be is never opened: SQLite
// would block for ever on a FIFO, and a folder is nobody's save. It stays as it is,
// the player is told once, and the session's progress lives in memory.
TEST(SqlitePrefsStore, SomethingOtherThanAFileIsAClearErrorAndAGameWithoutSaving) {
  // words is the part of the message that names what was found, so the log has to tell a folder
  // from a FIFO.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* words;
  } cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "is a FIFO"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "progress.db";
    c.make(file);
    // Looks at the entry itself without opening it or following a link, so the test cannot block
    // on the FIFO either.
    const fs::file_type before = fs::symlink_status(file).type();
    // Done after the entry is made, so the counts below cover just this store's messages.
    engine::console().clear();
    {
      SqlitePrefsStore store(file);
      EXPECT_TRUE(store.moved_aside_to().empty());
      store.set_int("cashin", 50);
      EXPECT_EQ(store.get_int("cashin"), 50) << "the session goes on from memory";
      EXPECT_FALSE(store.flush()) << "nothing can be saved, and the store says so";
    }
    EXPECT_EQ(log_lines_with(c.words), 1u);
    EXPECT_EQ(engine::console().texts().size(), 1u) << "told once, and only that";
    EXPECT_EQ(fs::symlink_status(file).type(), before) << "left as it was";
    // Together with the unchanged type, this shows that the entry was neither moved nor replaced,
    // unlike a damaged file.
    EXPECT_FALSE(fs::exists(dir / "progress.db.broken"));
  }
}

}  // namespace
