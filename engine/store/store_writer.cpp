#include "engine/store/store_writer.h"

#include <algorithm>
#include <chrono>

#include "engine/log/console.h"
#include "engine/store/store_opening.h"

namespace engine::store_file {

namespace {

// A commit never waits for another writer's lock: it tries again later instead.
constexpr int kBusyWaitMs = 0;
// At the end of the program there is no later; another copy of the game may hold the
// file for a moment (a checkpoint).
constexpr int kLastBusyWaitMs = 2000;
// Tries again after this long, doubling up to the cap while the disk keeps refusing.
constexpr int kFirstRetryMs = 50;
constexpr int kLastRetryMs = 2000;

}  // namespace

StoreWriter::StoreWriter(Location where, std::unique_ptr<Connection> connection, bool may_reopen)
    : where_(std::move(where)), may_reopen_(may_reopen), connection_(std::move(connection)) {
  // The opening already told the player when the file could not be written.
  failing_ = connection_ == nullptr;
  thread_ = std::thread([this] { run(); });
}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::submit(Group group) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(group));
    ++submitted_;
  }
  wake_.notify_one();
}

bool StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t upto = submitted_;
  try_now_ = true;
  wake_.notify_one();
  attempted_.wait(lock, [&] { return attempted_upto_ >= upto && !try_now_; });
  return everything_saved_;
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    auto has_work = [&] { return stopping_ || try_now_ || !queue_.empty(); };
    if (unsaved_.empty())
      wake_.wait(lock, has_work);
    else
      wake_.wait_for(lock, std::chrono::milliseconds(backoff_ms_), has_work);
    std::vector<Group> groups;
    groups.swap(queue_);
    const std::uint64_t upto = submitted_;
    const bool last = stopping_;
    lock.unlock();

    // Later groups win: the file ends as the store was after the last of them.
    for (auto& group : groups)
      for (auto& [key, value] : group) unsaved_.insert_or_assign(std::move(key), std::move(value));
    const bool saved = save(last);

    lock.lock();
    attempted_upto_ = upto;
    everything_saved_ = saved;
    try_now_ = false;
    attempted_.notify_all();
    if (last && queue_.empty()) return;
  }
}

bool StoreWriter::ensure_connection() {
  if (connection_) return true;
  if (!may_reopen_) return false;
  Status st;
  connection_ = reopen_for_writing(where_, st);
  if (!connection_) note_failure(st.message);
  return connection_ != nullptr;
}

bool StoreWriter::save(bool last) {
  if (unsaved_.empty()) return true;
  if (!ensure_connection()) {
    if (last && may_reopen_) report_lost("the file cannot be opened");
    back_off();
    return false;
  }
  Group rows(unsaved_.begin(), unsaved_.end());
  Status st = connection_->write_all(rows, last ? kLastBusyWaitMs : kBusyWaitMs);
  if (st.ok()) {
    unsaved_.clear();
    backoff_ms_ = 0;
    if (failing_) console().log("Progress is saved again: everything kept in memory is on disk.");
    failing_ = false;
    return true;
  }
  note_failure(st.message);
  // A connection that met an I/O error is not trusted with the next try.
  if (!is_busy(st.code)) connection_.reset();
  if (last) report_lost(st.message);
  back_off();
  return false;
}

void StoreWriter::back_off() { backoff_ms_ = std::min(kLastRetryMs, std::max(kFirstRetryMs, backoff_ms_ * 2)); }

void StoreWriter::report_lost(const std::string& why) {
  console().error("Progress could not be saved before the game ended (" + why +
                  "): " + std::to_string(unsaved_.size()) + " changed values are lost.");
}

void StoreWriter::note_failure(const std::string& why) {
  // Said once per run of failures: a full disk would fail every coin otherwise.
  if (!failing_)
    console().error("Progress could not be saved (" + why +
                    "); the game keeps it in memory and saves it as soon as it can.");
  failing_ = true;
}

}  // namespace engine::store_file
