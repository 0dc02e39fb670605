#include "engine/store/store_opening.h"

#include <system_error>

#include "engine/log/console.h"

namespace engine::store_file {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

fs::path with_suffix(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

bool exists_here(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

const char* kind_words(fs::file_type t) {
  switch (t) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not a regular file";
  }
}

// The first free "<name>.broken", "<name>.broken-2", ...: an earlier broken store is
// never overwritten.
fs::path aside_name(const fs::path& path) {
  for (int n = 1;; ++n) {
    auto candidate = with_suffix(path, n == 1 ? ".broken" : ".broken-" + std::to_string(n));
    bool taken = exists_here(candidate);
    for (const char* side : kSideFiles) taken = taken || exists_here(with_suffix(candidate, side));
    if (!taken) return candidate;
  }
}

// Moves the store and the files SQLite keeps beside it; false if the store itself
// could not be moved.
bool move_aside(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return false;
  for (const char* side : kSideFiles)
    if (exists_here(with_suffix(from, side))) fs::rename(with_suffix(from, side), with_suffix(to, side), ec);
  return true;
}

// Reads the file through a connection of the given kind.
Status read_with(std::unique_ptr<Connection> c, const Status& opened, Contents& out) {
  if (!c) return opened;
  return c->read_all(out);
}

Status read_only(const Location& where, bool immutable, Contents& out) {
  Status st;
  auto c = Connection::open_for_reading(where, immutable, st);
  return read_with(std::move(c), st, out);
}

class Opening {
 public:
  Opening(const fs::path& path, Location where) : path_(path) { r_.where = std::move(where); }

  Opened run() {
    std::error_code ec;
    const fs::file_status found = fs::status(path_, ec);
    if (!ec && found.type() != fs::file_type::not_found && found.type() != fs::file_type::regular) {
      console().error("Progress cannot be saved: " + path_.string() + " is " + kind_words(found.type()) +
                      ", not a save file; it is left as it is and this session's progress is kept in memory only.");
      return std::move(r_);
    }
    if (found.type() != fs::file_type::regular) return fresh();
    Status st = read_only(r_.where, false, r_.contents);
    if (st.ok()) return writable();
    if (is_damage(st.code)) return set_aside(st);
    // The plain reader could not look (no room for its lock file, a folder it may not
    // write, a journal only a writer may roll back): a writer may do better.
    Status wst;
    if (auto w = Connection::open_for_writing(r_.where, false, wst)) {
      st = w->read_all(r_.contents);
      if (st.ok()) {
        r_.writer = std::move(w);
        return std::move(r_);
      }
      if (is_damage(st.code)) {
        w.reset();
        return set_aside(st);
      }
    }
    // Last, the file as nobody changes it: what was checkpointed into it.
    Status ist = read_only(r_.where, true, r_.contents);
    if (ist.ok()) return cannot_write_yet(st.message);
    if (is_damage(ist.code)) return set_aside(ist);
    r_.contents = {};
    console().error("Saved progress in " + path_.string() + " cannot be read now (" + st.message +
                    "); it is left as it is, and this session starts fresh and is not saved.");
    return std::move(r_);
  }

 private:
  Opened fresh() {
    Status st;
    r_.writer = Connection::open_for_writing(r_.where, true, st);
    if (!r_.writer) return cannot_write_yet(st.message);
    return std::move(r_);
  }

  // The plain reader read it, so no journal waited for a writer: the writer sees the
  // same rows and need not read them again.
  Opened writable() {
    Status st;
    r_.writer = Connection::open_for_writing(r_.where, false, st);
    if (!r_.writer) return cannot_write_yet(st.message);
    return std::move(r_);
  }

  Opened cannot_write_yet(const std::string& why) {
    r_.may_write_later = true;
    console().error("Progress cannot be saved to " + path_.string() + " for now (" + why +
                    "); the game runs on from what is saved and saves everything as soon as it can.");
    return std::move(r_);
  }

  Opened set_aside(const Status& st) {
    r_.contents = {};
    const fs::path aside = aside_name(path_);
    if (!move_aside(path_, aside)) {
      console().error("Saved progress in " + path_.string() + " is damaged (" + st.message +
                      ") and could not be moved aside; it is left as it is, and this session starts fresh "
                      "and is not saved.");
      return std::move(r_);
    }
    // Moved, not deleted: whatever is in there may still be worth saving by hand.
    r_.moved_aside = aside;
    console().warning("Saved progress in " + path_.string() + " could not be read (" + st.message +
                      "); it was kept as " + aside.string() + " and the game starts fresh.");
    Status wst;
    r_.writer = Connection::open_for_writing(r_.where, true, wst);
    if (!r_.writer) r_.may_write_later = true;
    return std::move(r_);
  }

  fs::path path_;
  Opened r_;
};

}  // namespace

Opened open_store(const fs::path& path, const std::string& vfs) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // An absolute path can never be taken for an SQLite "file:" address.
  auto full = fs::absolute(path, ec);
  return Opening(path, Location{(ec ? path : full).string(), vfs}).run();
}

std::unique_ptr<Connection> reopen_for_writing(const Location& where, Status& status) {
  std::error_code ec;
  const fs::file_status found = fs::status(where.path, ec);
  // Made only where nothing is: a file that appeared meanwhile is opened, not replaced.
  const bool create = found.type() == fs::file_type::not_found;
  if (!create && found.type() != fs::file_type::regular) {
    status = Status{1, "not a regular file"};
    return nullptr;
  }
  return Connection::open_for_writing(where, create, status);
}

}  // namespace engine::store_file
