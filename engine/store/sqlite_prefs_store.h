#pragma once
// The persistent progress store: one SQLite file in WAL mode, one row per key with its
// type, and the whole store in memory. Reads never touch the disk; a write changes the
// memory at once and joins the current group, which commit() hands to the writer
// thread as one transaction. Nothing on the caller's thread waits for the disk except
// flush() (and the end of the store, which flushes).
//
// Only damaged contents are moved aside (never deleted), with one console line, and
// the game starts fresh. When the file cannot be written for now the game runs on from
// what it could read and saves everything once writing works again.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/prefs_store.h"

namespace engine {

namespace store_file {
class StoreWriter;
}

class SqlitePrefsStore final : public PrefsStore {
 public:
  struct Options {
    // The SQLite VFS to open the file through; the system's when empty (tests put a
    // faulty one in between).
    std::string vfs;
  };

  // Opens (or creates) the store file at `path`; the parent folder is created.
  explicit SqlitePrefsStore(std::filesystem::path path) : SqlitePrefsStore(std::move(path), Options{}) {}
  SqlitePrefsStore(std::filesystem::path path, Options options);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  std::map<std::string, PrefValue> all() const override { return {values_.begin(), values_.end()}; }
  const PrefValue* find(std::string_view key) const override { return lookup(values_, key); }
  void write(std::string_view key, const PrefValue& value) override;
  void commit() override;
  bool flush() override;

  const std::filesystem::path& path() const { return path_; }
  // Where a broken store was moved, if it was; empty otherwise.
  const std::filesystem::path& moved_aside_to() const { return moved_aside_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path moved_aside_;
  PrefMap values_;
  std::vector<std::pair<std::string, PrefValue>> group_;
  std::unique_ptr<store_file::StoreWriter> writer_;
};

}  // namespace engine
