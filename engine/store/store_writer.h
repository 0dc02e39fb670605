#pragma once
// The store's writer thread. The main thread hands it whole groups of writes; it
// commits each as one transaction (several waiting groups as one), so the file always
// holds the store as it was at the end of some group. When the disk refuses (full, an
// I/O error, a lock held by someone else, a folder that cannot be written) it keeps
// what it could not save, says so once, and tries again a little later, so whatever
// the player earned meanwhile reaches the file as soon as writing works again.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/store/store_file.h"

namespace engine::store_file {

using Group = std::vector<std::pair<std::string, PrefValue>>;

class StoreWriter {
 public:
  // `connection` may be null: then writing starts once the file opens again (when
  // `may_reopen`), or never.
  StoreWriter(Location where, std::unique_ptr<Connection> connection, bool may_reopen);
  // Saves what is left, waiting a little for a busy lock, then stops.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void submit(Group group);
  // Tries at once to save everything submitted so far and waits for that attempt.
  // True when nothing is left unsaved.
  bool flush();

 private:
  void run();
  bool save(bool last);
  bool ensure_connection();
  void note_failure(const std::string& why);
  // Waits longer before the next try, up to the cap.
  void back_off();
  // The one line a normal end says when the disk still refuses.
  void report_lost(const std::string& why);

  Location where_;
  bool may_reopen_;
  // The writer thread's own: the connection and what is not on the disk yet.
  std::unique_ptr<Connection> connection_;
  std::map<std::string, PrefValue, std::less<>> unsaved_;
  bool failing_ = false;
  int backoff_ms_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable attempted_;
  std::vector<Group> queue_;
  std::uint64_t submitted_ = 0;
  std::uint64_t attempted_upto_ = 0;
  bool everything_saved_ = true;
  bool try_now_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::store_file
