/*
 * Saves values through the store, opens the file a second time and checks what comes back. The
 * first two tests write inside an inner scope, so that store is destroyed before the next one
 * opens the file and the values compared come from disk, not from memory. The third test lets a
 * store create its table, adds rows with raw SQL, and reads them through typed getters with a
 * fallback. Console lines are part of the result, so the console is cleared before the opening
 * whose silence or reports are counted.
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
#include "engine/store/store_test_util.h"

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::SqlitePrefsStore;

namespace {

using store_test::TempDir;
using store_test::log_lines_with;
using store_test::read_bytes;
using store_test::write_bytes;

// Same type and the same value; floats compare bit for bit (NaN as NaN).
bool same(const PrefValue& a, const PrefValue& b) {
  // The type is settled first: std::get<float>(b) below throws when b holds something else.
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    if (std::isnan(*fa)) return std::isnan(fb);
    // Plain == would take -0.0f for 0.0f, so a lost sign in the NegZero case would pass unseen.
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

std::string describe(const PrefValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
  // Only the length is given, since the texts compared include one of 100000 characters and one
  // with a NUL inside.
  return "text of " + std::to_string(std::get<std::string>(v).size()) + " bytes";
}

TEST(SqlitePrefsStore, EveryValueReadsBackExactlyAfterReopening) {
  using namespace std::string_literals;
  using F = std::numeric_limits<float>;
  // The s suffix matters for the NUL cases: "a\0b"s holds three bytes, while a plain literal
  // turned into a string would stop after "a".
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
    SqlitePrefsStore store(file);
    // Nothing calls flush() here, so this also checks that destroying the store saves what was
    // written.
    for (const auto& [key, value] : cases) store.write(key, value);
  }
  engine::console().clear();
  SqlitePrefsStore store(file);
  for (const auto& [key, value] : cases) {
    auto got = store.read(key);
    ASSERT_TRUE(got.has_value()) << "key \"" << key << "\"";
    EXPECT_TRUE(same(*got, value)) << "key \"" << key << "\": wrote " << describe(value) << ", read "
                                   << describe(*got);
  }
  auto all = store.all();
  // Equal counts show that no two keys fell together, such as TotalCoins with totalcoins, and that
  // no extra row appeared.
  EXPECT_EQ(all.size(), cases.size());
  EXPECT_TRUE(store.moved_aside_to().empty());
  EXPECT_TRUE(engine::console().texts().empty()) << "a healthy store opens silently";
  EXPECT_FALSE(store.has_key("Absent"));
  EXPECT_EQ(store.get_int("Absent", 9), 9);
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
  EXPECT_EQ(store.get_int("Car", -1), -1) << "a text that is no number reads as absent for ints";
  EXPECT_EQ(store.get_string("Car"), "Truck");
  // The last write decides the type as well as the value: Lap comes back as the int 2, with
  // nothing left of the float 1.5.
  EXPECT_EQ(store.read("Lap"), PrefValue{std::int32_t{2}});
  EXPECT_EQ(store.all().size(), 2u);
}


// Rows as another tool may leave them: a value of another type than its row says, or
// one the game's types cannot hold. What converts without loss is read; the rest reads
// as absent and is reported once per key, however often it is read.
TEST(SqlitePrefsStore, OddStoredValuesConvertWithoutLossOrReadAsAbsentOnce) {
  // Which getter a case uses, chosen apart from the row's type column, so that a float row can be
  // asked for an int.
  enum Read { Int, Float, Text };
  struct Case {
    const char* key;
    const char* type;
    const char* value;  // SQL literal
    Read read;
    // A number out of range counts as absent too: 3e9 is above the largest 32-bit int, 2147483647,
    // and 1e300 is beyond the largest float.
    std::optional<PrefValue> expect;  // nullopt: reads as absent, with one console line
  } cases[] = {
      {"First", "int", "'1'", Int, std::int32_t{1}},  // text "1" under an int row
      {"firstText", "text", "'1'", Int, std::int32_t{1}},
      {"wholeFloat", "float", "1.0", Int, std::int32_t{1}},
      {"minInt", "int", "-2147483648", Int, std::numeric_limits<std::int32_t>::min()},
      {"intAsFloat", "int", "3", Float, 3.0f},
      {"textFloat", "text", "'0.5'", Float, 0.5f},
      {"intAsText", "int", "5", Text, std::string("5")},
      {"half", "float", "1.5", Int, std::nullopt},
      {"word", "int", "'abc'", Int, std::nullopt},
      {"spaced", "int", "' 1'", Int, std::nullopt},
      {"wide", "int", "4294967296", Int, std::nullopt},  // would read as 0 if cut to 32 bits
      {"wideNeg", "int", "-2147483649", Int, std::nullopt},
      {"overInt", "float", "3e9", Int, std::nullopt},
      {"huge", "float", "1e300", Float, std::nullopt},
      {"floatAsText", "float", "2.5", Text, std::nullopt},
      {"null", "int", "NULL", Int, std::nullopt},
      {"blob", "text", "x'00ff'", Text, std::nullopt},
  };
  TempDir dir;
  const fs::path file = dir / "progress.db";
  { SqlitePrefsStore make(file); make.set_int("made", 1); }
  std::string sql;
  for (const auto& c : cases)
    sql += std::string("INSERT INTO prefs VALUES ('") + c.key + "', '" + c.type + "', " + c.value + ");";
  // The store opened above has already made the prefs table, which these INSERTs need. Values go
  // in as bare SQL literals, so NULL and the blob keep their own storage types.
  ASSERT_EQ(store_test::run_sql(file, sql), SQLITE_OK);

  engine::console().clear();
  SqlitePrefsStore store(file);
  EXPECT_TRUE(store.moved_aside_to().empty()) << "odd values are no damage";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The second pass must give the same answer without a second console line; the count after the
    // loop covers both passes.
    for (int twice = 0; twice < 2; ++twice) {
      switch (c.read) {
        case Int: {
          // No case expects -77, so getting it back can only mean the key read as absent.
          std::int32_t got = store.get_int(c.key, -77);
          EXPECT_EQ(got, c.expect ? std::get<std::int32_t>(*c.expect) : -77);
          break;
        }
        case Float: {
          float got = store.get_float(c.key, -77.f);
          EXPECT_EQ(got, c.expect ? std::get<float>(*c.expect) : -77.f);
          break;
        }
        case Text: {
          std::string got = store.get_string(c.key, "absent");
          EXPECT_EQ(got, c.expect ? std::get<std::string>(*c.expect) : "absent");
          break;
        }
      }
    }
    // The quotes keep keys apart: a bare search for wide would also count the line about wideNeg.
    const std::string quoted = std::string("\"") + c.key + "\"";
    EXPECT_EQ(log_lines_with(quoted), c.expect ? 0u : 1u);
  }
  EXPECT_EQ(store.get_int("made"), 1);
}

}  // namespace
