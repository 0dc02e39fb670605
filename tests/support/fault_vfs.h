#pragma once
// An SQLite VFS for tests that passes every call to the system's VFS, except the calls
// a test picks: those fail with the code it gives (a full disk, an I/O error, a busy
// lock, a file that cannot be made) or run an action after the real call (a SIGKILL
// after the k-th write). A store opens its file through it by name.
#include <functional>
#include <string>

namespace testing_support {

enum class FaultOp { Open, Write, Sync, Truncate, Delete, ShmMap, ShmLock };

// Which file a call is about, by the suffix SQLite gives its own files.
enum class FaultFile { Any, Main, Wal, Journal };

struct Fault {
  FaultOp op = FaultOp::Write;
  FaultFile file = FaultFile::Any;
  int code = 0;          // the SQLite code the call returns instead of running; 0: it runs
  int skip = 0;          // matching calls let through first
  int times = -1;        // matching calls that fail (or act) after those; -1: all
  bool creating = false;  // Open only: just the calls that would make a new file
  std::function<void()> after;  // run after a call that went through (and matched)
};

class FaultVfs {
 public:
  static constexpr const char* kName = "stuntworks-faults";

  // Registers the VFS (once per process) and drops every fault.
  static FaultVfs& get();

  void add(Fault f);
  void clear();
  // Calls of that kind seen since the last clear (whether they failed or not).
  int calls(FaultOp op) const;
};

// A full disk as SQLite meets it: writes fail, and a shared-memory index can be neither
// made nor grown. Existing files still open and read.
void add_full_disk(FaultVfs& vfs);
// A folder that cannot be written: no new file can be made, no write, no shared-memory
// index. Existing files still open and read.
void add_read_only_folder(FaultVfs& vfs);

}  // namespace testing_support
