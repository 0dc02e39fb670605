#pragma once
// The persistent progress store: one SQLite file in WAL mode, one row per key with
// its type. Every write is its own committed transaction before the call returns.
// A file that cannot be opened or read is moved aside (never deleted), the player is
// told once in the console log, and the store starts fresh.
#include <filesystem>
#include <memory>

#include "engine/store/prefs_store.h"

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens (or creates) the store file at `path`; the parent folder is created.
  explicit SqlitePrefsStore(std::filesystem::path path);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  std::map<std::string, PrefValue> all() const override;
  std::optional<PrefValue> read(std::string_view key) const override;
  void write(std::string_view key, const PrefValue& value) override;

  const std::filesystem::path& path() const { return path_; }
  // Where a broken store was moved, if it was; empty otherwise.
  const std::filesystem::path& moved_aside_to() const { return moved_aside_; }

 private:
  struct Db;
  std::filesystem::path path_;
  std::filesystem::path moved_aside_;
  std::unique_ptr<Db> db_;
};

}  // namespace engine
