/*
 * Puts a layer between SQLite and its default VFS that can make chosen calls fail or trigger an
 * action. FaultVfs::get() registers the layer once, tests then add rules, and SQLite calls the x_
 * functions below. Those that can be faulted ask decide() first, which counts the call and either
 * returns an error code, so the real call is skipped, or lets it through with an optional action
 * to run afterwards. The others forward directly. Rules and counters are shared by the whole
 * process behind one mutex, so they apply to every connection opened through this VFS.
 */
#include "support/fault_vfs.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

namespace testing_support {

namespace {

// A rule with its own count of matching calls, which is what skip and times are measured against.
struct Rule {
  Fault fault;
  int seen = 0;
};

struct State {
  std::mutex mutex;
  std::vector<Rule> rules;
  // One slot per FaultOp, indexed by the enum's value; a new FaultOp needs a larger array.
  std::array<int, 7> calls{};
};

State& state() {
  static State s;
  return s;
}

// The default VFS, set in get() before registration because the functions below use it without a
// check.
sqlite3_vfs* g_real = nullptr;

// Sorts by suffix: "a.db-wal" is Wal, "a.db-journal" is Journal, any other name Main. SQLite opens
// temporary files with a null name, and those count as Main too.
FaultFile kind_of(const char* name) {
  if (!name) return FaultFile::Main;
  std::string_view n(name);
  auto ends = [&](std::string_view s) { return n.size() >= s.size() && n.substr(n.size() - s.size()) == s; };
  if (ends("-wal")) return FaultFile::Wal;
  if (ends("-journal")) return FaultFile::Journal;
  return FaultFile::Main;
}

// What a call should do: 0 to go on (then run `after`, if any), or a code to return.
int decide(FaultOp op, FaultFile file, bool creating, std::function<void()>& after) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  ++s.calls[static_cast<std::size_t>(op)];
  // Rules are tried in the order they were added. The first active one with a code ends the walk,
  // so later rules do not count that call. A rule without a code lets the walk go on, and a later
  // action replaces an earlier one.
  for (Rule& r : s.rules) {
    const Fault& f = r.fault;
    if (f.op != op || (f.file != FaultFile::Any && f.file != file) || (f.creating && !creating)) continue;
    const int n = r.seen++;
    // With skip 2 and times 1, calls 0 and 1 pass, call 2 is hit, and from 3 on they pass again. A
    // negative times has no upper end.
    if (n < f.skip || (f.times >= 0 && n >= f.skip + f.times)) continue;
    if (f.code != 0) return f.code;
    // Copied out so that the caller runs it after the lock is released; the action may then use
    // FaultVfs itself without deadlock.
    if (f.after) after = f.after;
  }
  return 0;
}

// SQLite sees only base, and the casts below turn its pointer back into the wrapper, so base must
// stay the first member.
struct WrappedFile {
  sqlite3_file base;
  FaultFile kind;
  sqlite3_file* real;
};

sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f)->real; }
FaultFile kind(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f)->kind; }

// The action runs whatever the real call returned, and that result is passed on unchanged.
int run_after(int rc, const std::function<void()>& after) {
  if (after) after();
  return rc;
}

int x_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int x_read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return real_of(f)->pMethods->xRead(real_of(f), buf, n, off);
}
int x_write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  std::function<void()> after;
  if (int rc = decide(FaultOp::Write, kind(f), false, after)) return rc;
  return run_after(real_of(f)->pMethods->xWrite(real_of(f), buf, n, off), after);
}
int x_truncate(sqlite3_file* f, sqlite3_int64 size) {
  std::function<void()> after;
  if (int rc = decide(FaultOp::Truncate, kind(f), false, after)) return rc;
  return run_after(real_of(f)->pMethods->xTruncate(real_of(f), size), after);
}
int x_sync(sqlite3_file* f, int flags) {
  std::function<void()> after;
  if (int rc = decide(FaultOp::Sync, kind(f), false, after)) return rc;
  return run_after(real_of(f)->pMethods->xSync(real_of(f), flags), after);
}
int x_file_size(sqlite3_file* f, sqlite3_int64* size) { return real_of(f)->pMethods->xFileSize(real_of(f), size); }
int x_lock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xLock(real_of(f), level); }
int x_unlock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xUnlock(real_of(f), level); }
int x_check_reserved(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int x_file_control(sqlite3_file* f, int op, void* arg) {
  return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int x_sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int x_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
// SQLite makes its shared-memory calls on the database file's handle, so a rule limited to Wal
// does not match them.
int x_shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  std::function<void()> after;
  if (int rc = decide(FaultOp::ShmMap, kind(f), false, after)) return rc;
  return run_after(real_of(f)->pMethods->xShmMap(real_of(f), page, size, extend, out), after);
}
// Shared locks skip decide() and are not counted. Releasing an exclusive lock carries the same
// flag as taking it, so both count towards skip and times.
int x_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
  // Only exclusive locks are taken by writers; a busy rule should not stop readers.
  if (flags & SQLITE_SHM_EXCLUSIVE) {
    std::function<void()> after;
    if (int rc = decide(FaultOp::ShmLock, kind(f), false, after)) return rc;
  }
  return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void x_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int x_shm_unmap(sqlite3_file* f, int del) { return real_of(f)->pMethods->xShmUnmap(real_of(f), del); }
int x_fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
  return real_of(f)->pMethods->xFetch(real_of(f), off, n, out);
}
int x_unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return real_of(f)->pMethods->xUnfetch(real_of(f), off, p); }

// Version 3 tells SQLite that the shared-memory and fetch entries are present. The order must
// follow the struct's fields.
const sqlite3_io_methods kMethods = {
    3,           x_close,        x_read,           x_write,     x_truncate,  x_sync,
    x_file_size, x_lock,         x_unlock,         x_check_reserved, x_file_control, x_sector_size,
    x_device,    x_shm_map,      x_shm_lock,       x_shm_barrier,    x_shm_unmap,    x_fetch,
    x_unfetch,
};

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  auto* w = reinterpret_cast<WrappedFile*>(f);
  // SQLite calls xClose after a failed open if this is set, so it stays null until the real file
  // has methods.
  w->base.pMethods = nullptr;
  // The real file lives right behind the wrapper, in the room that szOsFile reserves.
  w->real = reinterpret_cast<sqlite3_file*>(w + 1);
  w->kind = kind_of(name);
  int exists = 0;
  // Must be asked before the real open, which would create the file. SQLite passes the create flag
  // for existing files too, so the flag alone does not mean a new file.
  if (name && (flags & SQLITE_OPEN_CREATE)) g_real->xAccess(g_real, name, SQLITE_ACCESS_EXISTS, &exists);
  const bool creating = name && (flags & SQLITE_OPEN_CREATE) && !exists;
  std::function<void()> after;
  if (int rc = decide(FaultOp::Open, w->kind, creating, after)) return rc;
  int rc = g_real->xOpen(g_real, name, w->real, flags, out_flags);
  // Tests the methods rather than rc: a failed open may still leave a real file that has to be
  // closed.
  if (w->real->pMethods) w->base.pMethods = &kMethods;
  return run_after(rc, after);
}

int x_delete(sqlite3_vfs*, const char* name, int sync_dir) {
  std::function<void()> after;
  if (int rc = decide(FaultOp::Delete, kind_of(name), false, after)) return rc;
  return run_after(g_real->xDelete(g_real, name, sync_dir), after);
}
int x_access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int x_full_pathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
void* x_dl_open(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void x_dl_error(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*x_dl_sym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void x_dl_close(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int x_randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int x_sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int x_current_time(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int x_last_error(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int x_current_time64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

sqlite3_vfs g_vfs;

}  // namespace

// Each call also clears rules and counters, so calling it again in mid-test drops the faults
// already set.
FaultVfs& FaultVfs::get() {
  static FaultVfs vfs;
  static std::once_flag once;
  std::call_once(once, [] {
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    // Version 2 covers xCurrentTimeInt64, the last entry filled in here.
    g_vfs.iVersion = 2;
    g_vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = kName;
    g_vfs.xOpen = x_open;
    g_vfs.xDelete = x_delete;
    g_vfs.xAccess = x_access;
    g_vfs.xFullPathname = x_full_pathname;
    g_vfs.xDlOpen = x_dl_open;
    g_vfs.xDlError = x_dl_error;
    g_vfs.xDlSym = x_dl_sym;
    g_vfs.xDlClose = x_dl_close;
    g_vfs.xRandomness = x_randomness;
    g_vfs.xSleep = x_sleep;
    g_vfs.xCurrentTime = x_current_time;
    g_vfs.xGetLastError = x_last_error;
    g_vfs.xCurrentTimeInt64 = x_current_time64;
    // The 0 keeps the system's VFS as the default; only connections that ask for kName come
    // through here.
    sqlite3_vfs_register(&g_vfs, 0);
  });
  vfs.clear();
  return vfs;
}

// The new rule starts at zero and goes last, so earlier calls do not use up its skip.
void FaultVfs::add(Fault f) {
  std::lock_guard lock(state().mutex);
  state().rules.push_back(Rule{std::move(f)});
}

void FaultVfs::clear() {
  std::lock_guard lock(state().mutex);
  state().rules.clear();
  state().calls = {};
}

int FaultVfs::calls(FaultOp op) const {
  std::lock_guard lock(state().mutex);
  return state().calls[static_cast<std::size_t>(op)];
}

// Deletes and syncs still succeed here, and opening with the create flag fails only when the file
// is not there yet.
void add_full_disk(FaultVfs& vfs) {
  vfs.add({.op = FaultOp::Write, .code = SQLITE_FULL});
  vfs.add({.op = FaultOp::Truncate, .code = SQLITE_FULL});
  vfs.add({.op = FaultOp::Open, .code = SQLITE_CANTOPEN, .creating = true});
  vfs.add({.op = FaultOp::ShmMap, .code = SQLITE_IOERR_SHMSIZE});
}

// Unlike the full disk, this also refuses deletes, since removing a file changes the folder.
void add_read_only_folder(FaultVfs& vfs) {
  vfs.add({.op = FaultOp::Open, .code = SQLITE_CANTOPEN, .creating = true});
  vfs.add({.op = FaultOp::Write, .code = SQLITE_READONLY});
  vfs.add({.op = FaultOp::Truncate, .code = SQLITE_READONLY});
  vfs.add({.op = FaultOp::Delete, .code = SQLITE_IOERR_DELETE});
  vfs.add({.op = FaultOp::ShmMap, .code = SQLITE_READONLY_CANTINIT});
}

}  // namespace testing_support
