// What the progress store costs the main thread, beside its floors measured in the
// same run: a bare SQLite upsert in the same mode (WAL, synchronous = FULL, one
// transaction per write: what every write cost when the store wrote through) and a
// bare unordered_map read (what a read from memory can cost at best).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/store/sqlite_prefs_store.h"

namespace {

// A private folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stuntworks-bench-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store in a folder of its own with the keys of a played game in it, so lookups
// meet a real table.
struct PlayedStore {
  TempDir dir;
  std::unique_ptr<engine::SqlitePrefsStore> store;

  explicit PlayedStore(benchmark::State& state) {
    if (dir.path().empty()) {
      state.SkipWithError("no temporary folder");
      return;
    }
    store = std::make_unique<engine::SqlitePrefsStore>(dir.path() / "progress.db");
    for (int i = 1; i <= 200; ++i) store->set_int("level" + std::to_string(i), i);
    store->set_int("cashin", 300);
    store->flush();
  }
};

// One write as game code makes it: memory updated, the write queued for the frame's
// group. A frame commits about 27 writes in a stunt level; here every 32nd write does.
void BM_StoreSetInt(benchmark::State& state) {
  PlayedStore rig(state);
  if (!rig.store) return;
  engine::SqlitePrefsStore& store = *rig.store;
  std::int32_t coins = 0;
  for (auto _ : state) {
    store.set_int("coins", ++coins);
    if ((coins & 31) == 0) store.commit();
  }
  store.flush();
  if (store.get_int("coins") != coins) state.SkipWithError("the last write did not read back");
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kNanosecond);

// A frame with one write: the write and its group handed to the writer thread.
void BM_StoreSetIntAndCommit(benchmark::State& state) {
  PlayedStore rig(state);
  if (!rig.store) return;
  engine::SqlitePrefsStore& store = *rig.store;
  std::int32_t coins = 0;
  for (auto _ : state) {
    store.set_int("coins", ++coins);
    store.commit();
  }
  store.flush();
}
BENCHMARK(BM_StoreSetIntAndCommit)->Unit(benchmark::kNanosecond);

// A write waited for until it is on the disk, as a scene load does: about one SQLite
// commit, so it should sit near the upsert floor.
void BM_StoreSetIntAndFlush(benchmark::State& state) {
  PlayedStore rig(state);
  if (!rig.store) return;
  engine::SqlitePrefsStore& store = *rig.store;
  std::int32_t coins = 0;
  for (auto _ : state) {
    store.set_int("coins", ++coins);
    store.flush();
  }
}
BENCHMARK(BM_StoreSetIntAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreGetInt(benchmark::State& state) {
  PlayedStore rig(state);
  if (!rig.store) return;
  engine::SqlitePrefsStore& store = *rig.store;
  std::int64_t sum = 0;
  for (auto _ : state) sum += store.get_int("cashin");
  benchmark::DoNotOptimize(sum);
  if (sum != static_cast<std::int64_t>(state.iterations()) * 300) state.SkipWithError("read the wrong value");
}
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kNanosecond);

// Floor: one upsert committed on its own by bare SQLite, WAL and synchronous = FULL.
void BM_FloorSqliteUpsert(benchmark::State& state) {
  TempDir dir;
  if (dir.path().empty()) return state.SkipWithError("no temporary folder");
  sqlite3* db = nullptr;
  const std::string file = (dir.path() / "floor.db").string();
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return state.SkipWithError("cannot open SQLite");
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, type, value) VALUES (?1, 'int', ?2)"
                     " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &st, nullptr);
  std::int32_t coins = 0;
  for (auto _ : state) {
    sqlite3_bind_text(st, 1, "coins", -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, ++coins);
    if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("the upsert failed");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_FloorSqliteUpsert)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Floor: one read of a string-keyed hash map, looked up by a view as the store is.
void BM_FloorMapRead(benchmark::State& state) {
  engine::PrefMap map;
  for (int i = 1; i <= 200; ++i) map.emplace("level" + std::to_string(i), engine::PrefValue{i});
  map.emplace("cashin", engine::PrefValue{300});
  std::int64_t sum = 0;
  const std::string_view key = "cashin";
  for (auto _ : state) {
    auto it = map.find(key);
    sum += std::get<std::int32_t>(it->second);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FloorMapRead)->Unit(benchmark::kNanosecond);

}  // namespace
