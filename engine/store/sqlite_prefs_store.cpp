#include "engine/store/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/console.h"

namespace engine {

namespace {

constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kTextType = "text";

// The value column has no declared type on purpose: a REAL column would store whole
// floats as integers and give back -0 as 0; with no affinity every value is kept as bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value)";
constexpr const char* kReadSql = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* kWriteSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kAllSql = "SELECT key, type, value FROM prefs ORDER BY key";

// Another copy of the game may hold the file for a moment (a checkpoint).
constexpr int kBusyTimeoutMs = 2000;

// The files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::filesystem::path with_suffix(const std::filesystem::path& p, const std::string& suffix) {
  return std::filesystem::path(p.string() + suffix);
}

bool exists_here(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// An empty view may carry no pointer at all, and SQLite would bind that as NULL.
void bind_text(sqlite3_stmt* st, int index, std::string_view text) {
  sqlite3_bind_text(st, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string_view column_text(sqlite3_stmt* st, int col) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  if (!bytes) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(st, col))};
}

// One stored row as a value; a row of a type we do not know reads as absent.
std::optional<PrefValue> decode(sqlite3_stmt* st, int type_col, int value_col) {
  std::string_view type = column_text(st, type_col);
  if (type == kIntType) return PrefValue{static_cast<std::int32_t>(sqlite3_column_int(st, value_col))};
  if (type == kFloatType) {
    // SQLite keeps NaN as NULL; it still is the float that was written.
    if (sqlite3_column_type(st, value_col) == SQLITE_NULL)
      return PrefValue{std::numeric_limits<float>::quiet_NaN()};
    return PrefValue{static_cast<float>(sqlite3_column_double(st, value_col))};
  }
  if (type == kTextType) return PrefValue{std::string(column_text(st, value_col))};
  return std::nullopt;
}

// Failures that say nothing about what is in the file: another copy of the game holds
// it for a moment, or we may not write beside it. Such a store is never moved aside.
bool says_nothing_of_contents(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY;
}

// One open SQLite connection with its prepared statements.
struct Connection {
  sqlite3* handle = nullptr;
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* all = nullptr;
  // Statements carry state between bind and reset, so even reads take turns.
  std::mutex mutex;
  bool write_failing = false;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_finalize(all);
    sqlite3_close(handle);
  }
};

struct OpenResult {
  std::unique_ptr<Connection> db;
  int code = SQLITE_OK;
  std::string error;
};

// Closes a connection we only look through.
struct Closer {
  void operator()(sqlite3* h) const { sqlite3_close(h); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

Handle open_read_only(const std::string& where, OpenResult& r) {
  sqlite3* h = nullptr;
  int rc = sqlite3_open_v2(where.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  Handle handle(h);
  if (rc != SQLITE_OK) {
    r.code = rc;
    r.error = h ? sqlite3_errmsg(h) : sqlite3_errstr(rc);
    return nullptr;
  }
  sqlite3_extended_result_codes(h, 1);
  sqlite3_busy_timeout(h, kBusyTimeoutMs);
  // Closing must not fold the log into a file we may be about to move aside.
  sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return handle;
}

bool fail(OpenResult& r, sqlite3* h, int rc) {
  if (rc == SQLITE_OK) return false;
  r.code = rc;
  r.error = sqlite3_errmsg(h);
  return true;
}

bool prepares(sqlite3* h, const char* sql, OpenResult& r) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
  sqlite3_finalize(st);
  return !fail(r, h, rc);
}

// Proves an existing file is a store we can read (the header, every page and, when
// our table is there, its shape) without writing a byte to it or to its log: a file
// that fails is kept exactly as it was found.
OpenResult probe(const std::string& where) {
  OpenResult r;
  Handle h = open_read_only(where, r);
  if (!h) return r;
  std::vector<std::string> check;
  auto collect = [](void* out, int n, char** values, char**) {
    if (n > 0) static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
    return 0;
  };
  if (fail(r, h.get(), sqlite3_exec(h.get(), "PRAGMA quick_check", collect, &check, nullptr))) return r;
  if (check.size() != 1 || check.front() != "ok") {
    r.code = SQLITE_CORRUPT;
    r.error = check.empty() ? "integrity check gave no answer" : check.front();
    return r;
  }
  bool has_table = false;
  auto found = [](void* out, int, char**, char**) {
    *static_cast<bool*>(out) = true;
    return 0;
  };
  const char* find_table = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
  if (fail(r, h.get(), sqlite3_exec(h.get(), find_table, found, &has_table, nullptr))) return r;
  // A table of another shape under our name fails here.
  if (has_table)
    for (const char* sql : {kReadSql, kWriteSql, kAllSql})
      if (!prepares(h.get(), sql, r)) return r;
  return r;
}

OpenResult open_store(const std::string& where, int flags) {
  OpenResult r;
  auto db = std::make_unique<Connection>();
  int rc = sqlite3_open_v2(where.c_str(), &db->handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    r.code = rc;
    r.error = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc);
    return r;
  }
  sqlite3* h = db->handle;
  // SQLite quietly opens a file it may not write read-only; every save would fail.
  if (sqlite3_db_readonly(h, "main") == 1) {
    r.code = SQLITE_READONLY;
    r.error = "the file is read-only";
    return r;
  }
  sqlite3_extended_result_codes(h, 1);
  sqlite3_busy_timeout(h, kBusyTimeoutMs);
  // WAL keeps a killed process from tearing the file; FULL syncs each commit, so a
  // write survives a power cut as well, not only a crash.
  if (fail(r, h, sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr))) return r;
  if (fail(r, h, sqlite3_exec(h, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr))) return r;
  if (fail(r, h, sqlite3_exec(h, kSchema, nullptr, nullptr, nullptr))) return r;
  if (fail(r, h, sqlite3_prepare_v2(h, kReadSql, -1, &db->read, nullptr))) return r;
  if (fail(r, h, sqlite3_prepare_v2(h, kWriteSql, -1, &db->write, nullptr))) return r;
  if (fail(r, h, sqlite3_prepare_v2(h, kAllSql, -1, &db->all, nullptr))) return r;
  r.db = std::move(db);
  return r;
}

// For a store we can read but not write: the session starts from what is saved.
void copy_rows(const std::string& from, Connection& to) {
  OpenResult ignored;
  Handle h = open_read_only(from, ignored);
  if (!h) return;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h.get(), kAllSql, -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int col = 0; col < 3; ++col) sqlite3_bind_value(to.write, col + 1, sqlite3_column_value(st, col));
      sqlite3_step(to.write);
      sqlite3_reset(to.write);
    }
  }
  sqlite3_finalize(st);
  sqlite3_clear_bindings(to.write);
}

// The first free "<name>.broken", "<name>.broken-2", ...: an earlier broken store is
// never overwritten.
std::filesystem::path aside_name(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    auto candidate = with_suffix(path, n == 1 ? ".broken" : ".broken-" + std::to_string(n));
    bool taken = exists_here(candidate);
    for (const char* side : kSideFiles) taken = taken || exists_here(with_suffix(candidate, side));
    if (!taken) return candidate;
  }
}

// Moves the store and the files SQLite keeps beside it; false if the store itself
// could not be moved.
bool move_aside(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) return false;
  for (const char* side : kSideFiles)
    if (exists_here(with_suffix(from, side)))
      std::filesystem::rename(with_suffix(from, side), with_suffix(to, side), ec);
  return true;
}

}  // namespace

struct SqlitePrefsStore::Db {
  std::unique_ptr<Connection> conn;
};

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  // An absolute path can never be taken for an SQLite "file:" address.
  auto full = std::filesystem::absolute(path_, ec);
  const std::string where = (ec ? path_ : full).string();

  OpenResult opened;
  if (exists_here(path_)) {
    opened = probe(where);
    if (opened.code != SQLITE_OK && !says_nothing_of_contents(opened.code)) {
      // Moved, not deleted: whatever is in there may still be worth saving by hand.
      auto aside = aside_name(path_);
      if (move_aside(path_, aside)) {
        moved_aside_ = aside;
        console().warning("Saved progress in " + path_.string() + " could not be read (" + opened.error +
                          "); it was kept as " + aside.string() + " and the game starts fresh.");
        opened = {};
      }
    }
  }
  if (opened.code == SQLITE_OK) opened = open_store(where, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (opened.db) {
    db_ = std::make_unique<Db>(Db{std::move(opened.db)});
    return;
  }
  // The game still runs; it just cannot keep anything past this session.
  console().error("Progress cannot be saved to " + path_.string() + " (" + opened.error +
                  "); this session's progress is kept in memory only.");
  db_ = std::make_unique<Db>(Db{open_store(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY).db});
  if (db_->conn && moved_aside_.empty() && exists_here(path_)) copy_rows(where, *db_->conn);
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

std::optional<PrefValue> SqlitePrefsStore::read(std::string_view key) const {
  Connection* db = db_->conn.get();
  if (!db) return std::nullopt;
  std::lock_guard lock(db->mutex);
  sqlite3_stmt* st = db->read;
  bind_text(st, 1, key);
  std::optional<PrefValue> out;
  if (sqlite3_step(st) == SQLITE_ROW) out = decode(st, 0, 1);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return out;
}

std::map<std::string, PrefValue> SqlitePrefsStore::all() const {
  std::map<std::string, PrefValue> out;
  Connection* db = db_->conn.get();
  if (!db) return out;
  std::lock_guard lock(db->mutex);
  sqlite3_stmt* st = db->all;
  while (sqlite3_step(st) == SQLITE_ROW)
    if (auto v = decode(st, 1, 2)) out.emplace(std::string(column_text(st, 0)), std::move(*v));
  sqlite3_reset(st);
  return out;
}

void SqlitePrefsStore::write(std::string_view key, const PrefValue& value) {
  Connection* db = db_->conn.get();
  if (!db) return;
  std::lock_guard lock(db->mutex);
  sqlite3_stmt* st = db->write;
  bind_text(st, 1, key);
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_text(st, 2, kIntType, -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(st, 2, kFloatType, -1, SQLITE_STATIC);
    if (std::isnan(*f))
      sqlite3_bind_null(st, 3);
    else
      sqlite3_bind_double(st, 3, static_cast<double>(*f));
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text(st, 2, kTextType, -1, SQLITE_STATIC);
    bind_text(st, 3, s);
  }
  // Outside a transaction the statement commits on its own before step returns.
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc == SQLITE_DONE) {
    db->write_failing = false;
    return;
  }
  // Said once per run of failures (a full disk would fail every coin otherwise).
  if (!db->write_failing)
    console().error("Progress could not be saved (key \"" + std::string(key) +
                    "\"): " + sqlite3_errmsg(db->handle));
  db->write_failing = true;
}

}  // namespace engine
