#pragma once
// What the store finds at start-up. Only damaged contents move a store aside; a full
// disk, an I/O error, a busy lock, a read-only folder or a stale journal leave it in
// place, and the game runs on from whatever could be read. Something that is not a
// file where the store should be (a folder, a FIFO, a device) is never opened at all:
// SQLite would block on a FIFO.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/store_file.h"

namespace engine::store_file {

struct Opened {
  Location where;
  // For the writer; null when the file cannot be written for now.
  std::unique_ptr<Connection> writer;
  Contents contents;
  // Writing may start later by opening the file again. False when nothing is known
  // of what the file holds (writing would bury it) or nothing writable is there.
  bool may_write_later = false;
  std::filesystem::path moved_aside;
};

// Opens the store at `path` (through `vfs`, "" for the system's) and reads it. Says
// what went wrong in the console, once.
Opened open_store(const std::filesystem::path& path, const std::string& vfs);

// For the writer when writing failed: the store file again, as it was left.
std::unique_ptr<Connection> reopen_for_writing(const Location& where, Status& status);

}  // namespace engine::store_file
