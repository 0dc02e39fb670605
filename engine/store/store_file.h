#pragma once
// The store's file through SQLite: one table, one row per key with its type. Only the
// store's own sources include this (and through it nothing of SQLite leaks out).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/pref_convert.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store_file {

// Where a connection opens the file: the path SQLite is given, the VFS to go through
// ("" for the system's) and whether to read it as a file nobody changes.
struct Location {
  std::string path;  // absolute, so never taken for an SQLite "file:" address
  std::string vfs;
};

// The outcome of an SQLite call: its extended code and message.
struct Status {
  int code = 0;  // SQLITE_OK
  std::string message;
  bool ok() const { return code == 0; }
};

// Damaged contents: the only failures that move a store aside. Everything else (a
// full disk, an I/O error, a busy lock, a read-only folder) says nothing about the
// data and leaves the file where it is.
bool is_damage(int code);
// A lock held by another connection: worth trying again soon.
bool is_busy(int code);

// What was read from the file, in file order; odd rows are left out and described.
struct Contents {
  std::vector<std::pair<std::string, PrefValue>> rows;
  std::vector<std::pair<std::string, std::string>> odd;  // key, what is wrong with it
};

class Connection {
 public:
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // For writing: WAL, every commit synced, the table made when missing.
  static std::unique_ptr<Connection> open_for_writing(const Location& where, bool create, Status& status);
  // For looking only; `immutable` reads a file whose folder cannot be written
  // (no lock files, no log: what was checkpointed into the file itself).
  static std::unique_ptr<Connection> open_for_reading(const Location& where, bool immutable, Status& status);

  // Proves the file is a store we can read (every page and the table's shape) and
  // reads it, without writing a byte.
  Status read_all(Contents& out);
  // One transaction: all of them or none. Waits `busy_ms` at most for another writer.
  Status write_all(const std::vector<std::pair<std::string, PrefValue>>& rows, int busy_ms);

 private:
  Connection() = default;
  Status status(int rc) const;
  Status prepare_upsert();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine::store_file
