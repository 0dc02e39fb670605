/*
 * Checks that the SQLite store keeps game progress exactly, through reopening, a sudden kill and
 * damaged files. The tests work in a TempDir of their own and mostly write with one store, let it
 * close at the end of a scope, and read with a second one, so the values come from disk and not
 * from memory. Messages go to the global console, so a test that counts them clears it first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/console.h"
#include "engine/store/sqlite_prefs_store.h"

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::SqlitePrefsStore;

namespace {

// A private folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  // mkdtemp replaces the X's inside the string itself and returns a pointer into it, so the path
  // is copied before the string goes away. On failure path_ stays empty.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "stuntworks-store-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do. The empty check skips a folder that was never made.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, perhaps while the other object still uses
  // it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string read_bytes(const fs::path& p) {
  // Binary mode keeps the bytes unchanged, which the byte for byte comparisons depend on.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& p, const std::string& bytes) {
  // Replaces the whole content. The stream closes on return, so a store opened next sees the
  // finished file.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::size_t log_lines_with(const std::string& part) {
  std::size_t n = 0;
  // Adds 1 per line that contains the text, however often it appears there.
  for (const auto& t : engine::console().texts()) n += t.find(part) != std::string::npos;
  return n;
}

// Same type and the same value; floats compare bit for bit (NaN as NaN).
bool same(const PrefValue& a, const PrefValue& b) {
  // Must come first: std::get<float>(b) below throws if b holds another type.
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    // NaN never equals itself, so it needs its own test. The byte comparison after it tells -0.0
    // from 0.0, which == would call equal.
    if (std::isnan(*fa)) return std::isnan(fb);
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

// Used in failure messages. Text is given by its size, because one of the cases is 100000
// characters long.
std::string describe(const PrefValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
  return "text of " + std::to_string(std::get<std::string>(v).size()) + " bytes";
}

TEST(SqlitePrefsStore, EveryValueReadsBackExactlyAfterReopening) {
  using namespace std::string_literals;
  using F = std::numeric_limits<float>;
  // The s suffix keeps the bytes after a NUL: "a\0b"s has 3 bytes, where reading it as a C string
  // would stop after 1. The keys include an empty one, one with a NUL and one with SQL in it,
  // which must all be treated as plain data.
  const std::vector<std::pair<std::string, PrefValue>> cases = {
      {"TotalCoins", std::int32_t{1234}},
      {"totalcoins", std::int32_t{-7}},  // keys are case-sensitive
      {"IntMin", std::numeric_limits<std::int32_t>::min()},
      {"IntMax", std::numeric_limits<std::int32_t>::max()},
      {"Volume", 0.1f},
      {"NegZero", -0.0f},
      {"Whole", 3.0f},
      {"Inf", F::infinity()},
      {"NegInf", -F::infinity()},
      {"Tiny", F::denorm_min()},
      {"Huge", F::max()},
      {"NaN", F::quiet_NaN()},
      {"PlayerName", "Zoë 🚗"s},
      {"Empty", ""s},
      {"WithNul", "a\0b"s},
      {"Quote'; DROP TABLE prefs; --", "it's \"fine\""s},
      {"Long", std::string(100000, 'x')},
      {"", std::int32_t{5}},
      {"key\0tail"s, std::int32_t{6}},
  };
  TempDir dir;
  const fs::path file = dir / "progress.db";
  {
    // Closed at the end of this scope, so the store below has to read from the file.
    SqlitePrefsStore store(file);
    for (const auto& [key, value] : cases) store.write(key, value);
  }
  // Leaves only messages from the reopening to be checked for silence.
  engine::console().clear();
  SqlitePrefsStore store(file);
  for (const auto& [key, value] : cases) {
    auto got = store.read(key);
    ASSERT_TRUE(got.has_value()) << "key \"" << key << "\"";
    EXPECT_TRUE(same(*got, value)) << "key \"" << key << "\": wrote " << describe(value) << ", read "
                                   << describe(*got);
  }
  auto all = store.all();
  // An equal count shows that no two keys were merged, such as TotalCoins and totalcoins.
  EXPECT_EQ(all.size(), cases.size());
  EXPECT_TRUE(store.moved_aside_to().empty());
  EXPECT_TRUE(engine::console().texts().empty()) << "a healthy store opens silently";
  EXPECT_FALSE(store.has_key("Absent"));
  EXPECT_EQ(store.get_int("Absent", 9), 9);
  // Differs in case from both stored spellings, so it is absent and gives the default 0.
  EXPECT_EQ(store.get_int("TOTALCOINS"), 0);
}

TEST(SqlitePrefsStore, WritingAnotherTypeReplacesTheKey) {
  TempDir dir;
  {
    SqlitePrefsStore store(dir / "progress.db");
    store.set_int("Car", 3);
    store.set_string("Car", "Truck");
    store.set_float("Lap", 1.5f);
    store.set_int("Lap", 2);
  }
  SqlitePrefsStore store(dir / "progress.db");
  // The default is -1 so that an absent key cannot be confused with a stored number.
  EXPECT_EQ(store.get_int("Car", -1), -1) << "a text key reads as absent for ints";
  EXPECT_EQ(store.get_string("Car"), "Truck");
  EXPECT_EQ(store.get_float("Lap", -1.f), -1.f);
  EXPECT_EQ(store.get_int("Lap"), 2);
  // Four writes to two keys leave two entries: the new type replaces the old value and does not
  // sit beside it.
  EXPECT_EQ(store.all().size(), 2u);
}

TEST(SqlitePrefsStore, AWriteIsOnDiskWhenTheCallReturns) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  // The child does the writing so that it can be killed while this process lives on to look at the
  // file.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed straight after the writes: no destructor, no checkpoint, no flush.
    SqlitePrefsStore store(file);
    // Fifty writes to one key: only the last may be found afterwards. The child must not leave
    // this block alive, or it would carry on as a second test run and delete the shared folder.
    for (int i = 1; i <= 50; ++i) store.set_int("Coins", i);
    store.set_string("LastCar", "Bus");
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  // Waits until the child is gone before the file is opened here.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the child got as far as the kill and did not end earlier in some other way. This
  // covers the death of the process, not a loss of power.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  SqlitePrefsStore store(file);
  EXPECT_EQ(store.get_int("Coins"), 50);
  EXPECT_EQ(store.get_string("LastCar"), "Bus");
  EXPECT_TRUE(store.moved_aside_to().empty());
}

// A store with enough keys to fill several pages, closed cleanly.
void make_full_store(const fs::path& file) {
  SqlitePrefsStore store(file);
  // 300 values of 100 bytes are at least 30000 bytes, well over the three pages of 4096 that the
  // damage case asks for.
  for (int i = 0; i < 300; ++i) store.set_string("level" + std::to_string(i), std::string(100, 'a'));
}

TEST(SqlitePrefsStore, ABrokenStoreIsMovedAsideAndTheGameStartsFresh) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> break_it;
  } cases[] = {
      {"not a database", [](const fs::path& f) { write_bytes(f, "this is not a save file\n"); }},
      {"a damaged page",
       [](const fs::path& f) {
         // ASSERT macros return from the function they are in, so a failure here leaves only this
         // lambda and not the test.
         make_full_store(f);
         std::string bytes = read_bytes(f);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 8191 and leaves the start of the file intact, so the file
         // still begins like a SQLite database and the damage lies further in.
         bytes.replace(4096, 4096, std::string(4096, '\xff'));
         write_bytes(f, bytes);
       }},
      {"a table of another shape",
       [](const fs::path& f) {
         // Uses SQLite directly to make a sound database whose prefs table has other columns, so
         // the fault is in the layout and not in the file.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 1)",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
      {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "progress.db";
    c.break_it(file);
    const bool is_folder = fs::is_directory(file);
    // Read before the store is opened, because opening it moves the file away.
    const std::string before = is_folder ? "" : read_bytes(file);
    // SQLite keeps its write-ahead log under the database's name plus "-wal". Left behind, this
    // one would lie next to a new database it does not belong to.
    if (!is_folder) write_bytes(dir / "progress.db-wal", "stale log");
    engine::console().clear();
    {
      SqlitePrefsStore store(file);
      EXPECT_EQ(store.moved_aside_to(), dir / "progress.db.broken");
      EXPECT_TRUE(store.all().empty());
      store.set_int("Coins", 10);
    }
    EXPECT_EQ(log_lines_with("could not be read"), 1u);
    EXPECT_EQ(engine::console().texts().size(), 1u) << "the player is told once, and only that";
    if (is_folder) {
      EXPECT_TRUE(fs::is_directory(dir / "progress.db.broken"));
    } else {
      EXPECT_EQ(read_bytes(dir / "progress.db.broken"), before) << "kept byte for byte";
      EXPECT_EQ(read_bytes(dir / "progress.db.broken-wal"), "stale log") << "its log goes with it";
    }
    // A second opening must find the new store in order, with the coins written after the move.
    SqlitePrefsStore again(file);
    EXPECT_TRUE(again.moved_aside_to().empty()) << "the fresh store is healthy";
    EXPECT_EQ(again.get_int("Coins"), 10);
  }
}

TEST(SqlitePrefsStore, AnEarlierBrokenStoreIsNeverOverwritten) {
  TempDir dir;
  const fs::path file = dir / "progress.db";
  // Each pass ends by closing its store, so the second junk replaces the fresh store that the
  // first pass left. The older broken copy keeps its name and the newer one gets "-2".
  for (const char* junk : {"first junk", "second junk"}) {
    write_bytes(file, junk);
    SqlitePrefsStore store(file);
  }
  EXPECT_EQ(read_bytes(dir / "progress.db.broken"), "first junk");
  EXPECT_EQ(read_bytes(dir / "progress.db.broken-2"), "second junk");
}

TEST(SqlitePrefsStore, AFolderThatCannotBeMadeStillGivesAStoreForTheSession) {
  TempDir dir;
  // A plain file named data means that no folder of that name can be made and the store has
  // nowhere to write.
  write_bytes(dir / "data", "a file where the data folder should be");
  engine::console().clear();
  SqlitePrefsStore store(dir / "data" / "progress.db");
  store.set_int("Coins", 3);
  EXPECT_EQ(store.get_int("Coins"), 3);
  // Nothing was damaged, so nothing may be moved, and the file in the way must keep its content.
  EXPECT_TRUE(store.moved_aside_to().empty());
  EXPECT_EQ(log_lines_with("Progress cannot be saved"), 1u);
  EXPECT_EQ(read_bytes(dir / "data"), "a file where the data folder should be");
}

}  // namespace
