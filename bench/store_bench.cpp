// What one progress-store write and one read cost on disk. A write is a committed
// transaction before it returns, so this is the price of saving a coin or a level.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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

void BM_StoreSetInt(benchmark::State& state) {
  TempDir dir;
  if (dir.path().empty()) return state.SkipWithError("no temporary folder");
  engine::SqlitePrefsStore store(dir.path() / "progress.db");
  std::int32_t coins = 0;
  for (auto _ : state) store.set_int("TotalCoins", ++coins);
  if (store.get_int("TotalCoins") != coins) state.SkipWithError("the last write did not read back");
}
// The write waits for the disk, so wall time is the figure that matters.
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StoreGetInt(benchmark::State& state) {
  TempDir dir;
  if (dir.path().empty()) return state.SkipWithError("no temporary folder");
  engine::SqlitePrefsStore store(dir.path() / "progress.db");
  store.set_int("TotalCoins", 1234);
  std::int64_t sum = 0;
  for (auto _ : state) sum += store.get_int("TotalCoins");
  benchmark::DoNotOptimize(sum);
  if (sum != static_cast<std::int64_t>(state.iterations()) * 1234) state.SkipWithError("read the wrong value");
}
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
