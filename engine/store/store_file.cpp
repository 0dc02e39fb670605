#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace engine::store_file {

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
constexpr const char* kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kAllSql = "SELECT key, type, value FROM prefs";
constexpr const char* kFindTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";

// An empty view may carry no pointer at all, and SQLite would bind that as NULL.
void bind_text(sqlite3_stmt* st, int index, std::string_view text) {
  sqlite3_bind_text(st, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string_view column_text(sqlite3_stmt* st, int col) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  if (!bytes) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(st, col))};
}

// One stored value as the store holds it, by what SQLite keeps; the row's type word
// only matters for the float NaN, which SQLite keeps as NULL. A value the store cannot
// hold leaves `why` saying what it is.
std::optional<PrefValue> decode(sqlite3_stmt* st, std::string_view type, std::string& why) {
  switch (sqlite3_column_type(st, 2)) {
    case SQLITE_INTEGER: {
      if (auto i = exact_int32(static_cast<std::int64_t>(sqlite3_column_int64(st, 2)))) return PrefValue{*i};
      why = "an integer outside 32 bits (" + std::to_string(sqlite3_column_int64(st, 2)) + ")";
      return std::nullopt;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(st, 2);
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) {
        why = "a number outside the range of a float";
        return std::nullopt;
      }
      return PrefValue{static_cast<float>(d)};
    }
    case SQLITE_TEXT: return PrefValue{std::string(column_text(st, 2))};
    case SQLITE_NULL:
      if (type == kFloatType) return PrefValue{std::numeric_limits<float>::quiet_NaN()};
      why = "empty (NULL)";
      return std::nullopt;
    default: why = "binary data"; return std::nullopt;
  }
}

Status fail_with(int code, std::string message) { return Status{code, std::move(message)}; }

std::string percent_encoded(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

const char* vfs_name(const Location& where) { return where.vfs.empty() ? nullptr : where.vfs.c_str(); }

}  // namespace

bool is_damage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool is_busy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Connection::~Connection() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

Status Connection::status(int rc) const {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return {};
  return fail_with(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
}

Status Connection::prepare_upsert() { return status(sqlite3_prepare_v2(db_, kUpsertSql, -1, &upsert_, nullptr)); }

std::unique_ptr<Connection> Connection::open_for_writing(const Location& where, bool create, Status& st) {
  std::unique_ptr<Connection> c(new Connection);
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(where.path.c_str(), &c->db_, flags, vfs_name(where));
  if (c->db_) sqlite3_extended_result_codes(c->db_, 1);
  if ((st = c->status(rc)).code) return nullptr;
  // SQLite quietly opens a file it may not write read-only; every save would fail.
  if (sqlite3_db_readonly(c->db_, "main") == 1) {
    st = fail_with(SQLITE_READONLY, "the file is read-only");
    return nullptr;
  }
  // WAL keeps a killed process from tearing the file; FULL syncs each commit, so a
  // write survives a power cut as well, not only a crash. Both cost the writer thread
  // only, never a frame.
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kSchema})
    if ((st = c->status(sqlite3_exec(c->db_, sql, nullptr, nullptr, nullptr))).code) return nullptr;
  if ((st = c->prepare_upsert()).code) return nullptr;
  return c;
}

std::unique_ptr<Connection> Connection::open_for_reading(const Location& where, bool immutable, Status& st) {
  std::unique_ptr<Connection> c(new Connection);
  int rc = 0;
  if (immutable) {
    const std::string uri = "file:" + percent_encoded(where.path) + "?immutable=1";
    rc = sqlite3_open_v2(uri.c_str(), &c->db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs_name(where));
  } else {
    rc = sqlite3_open_v2(where.path.c_str(), &c->db_, SQLITE_OPEN_READONLY, vfs_name(where));
  }
  if (c->db_) sqlite3_extended_result_codes(c->db_, 1);
  if ((st = c->status(rc)).code) return nullptr;
  // Closing must not fold the log into a file we may be about to move aside.
  sqlite3_db_config(c->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return c;
}

Status Connection::read_all(Contents& out) {
  out = {};
  std::vector<std::string> check;
  auto collect = [](void* to, int n, char** values, char**) {
    if (n > 0) static_cast<std::vector<std::string>*>(to)->emplace_back(values[0] ? values[0] : "");
    return 0;
  };
  if (Status s = status(sqlite3_exec(db_, "PRAGMA quick_check", collect, &check, nullptr)); !s.ok()) return s;
  if (check.size() != 1 || check.front() != "ok")
    return fail_with(SQLITE_CORRUPT, check.empty() ? "integrity check gave no answer" : check.front());
  bool has_table = false;
  auto found = [](void* to, int, char**, char**) {
    *static_cast<bool*>(to) = true;
    return 0;
  };
  if (Status s = status(sqlite3_exec(db_, kFindTable, found, &has_table, nullptr)); !s.ok()) return s;
  if (!has_table) return {};

  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, kAllSql, -1, &st, nullptr);
  // Our table name with other columns: a file of some other program, not ours to write.
  if ((rc & 0xff) == SQLITE_ERROR) return fail_with(SQLITE_CORRUPT, "the prefs table has another shape");
  if (Status s = status(rc); !s.ok()) return s;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key(column_text(st, 0));
    std::string why;
    if (auto v = decode(st, column_text(st, 1), why))
      out.rows.emplace_back(std::move(key), std::move(*v));
    else
      out.odd.emplace_back(std::move(key), std::move(why));
  }
  Status s = status(rc);
  sqlite3_finalize(st);
  return s;
}

Status Connection::write_all(const std::vector<std::pair<std::string, PrefValue>>& rows, int busy_ms) {
  sqlite3_busy_timeout(db_, busy_ms);
  Status s = status(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  for (std::size_t i = 0; s.ok() && i < rows.size(); ++i) {
    const auto& [key, value] = rows[i];
    bind_text(upsert_, 1, key);
    if (auto* n = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_text(upsert_, 2, kIntType, -1, SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 3, *n);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_text(upsert_, 2, kFloatType, -1, SQLITE_STATIC);
      if (std::isnan(*f))
        sqlite3_bind_null(upsert_, 3);
      else
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      sqlite3_bind_text(upsert_, 2, kTextType, -1, SQLITE_STATIC);
      bind_text(upsert_, 3, std::get<std::string>(value));
    }
    s = status(sqlite3_step(upsert_));
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
  }
  if (s.ok()) s = status(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  // A failed COMMIT can leave the transaction open; nothing of it may stay behind.
  if (!s.ok() && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return s;
}

}  // namespace engine::store_file
