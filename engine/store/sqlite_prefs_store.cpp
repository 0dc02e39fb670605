#include "engine/store/sqlite_prefs_store.h"

#include "engine/store/store_opening.h"
#include "engine/store/store_writer.h"

namespace engine {

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path, Options options) : path_(std::move(path)) {
  store_file::Opened opened = store_file::open_store(path_, options.vfs);
  moved_aside_ = opened.moved_aside;
  values_.reserve(opened.contents.rows.size());
  for (auto& [key, value] : opened.contents.rows) put(values_, key, value);
  for (const auto& [key, why] : opened.contents.odd)
    report_once(key, "Stored value of \"" + key + "\" is " + why + "; it reads as absent.");
  // A file we could write once may be written again after a failure.
  const bool may_reopen = opened.writer != nullptr || opened.may_write_later;
  writer_ = std::make_unique<store_file::StoreWriter>(std::move(opened.where), std::move(opened.writer), may_reopen);
}

SqlitePrefsStore::~SqlitePrefsStore() {
  // A normal end keeps everything: the writer saves what is left before it stops.
  commit();
}

void SqlitePrefsStore::write(std::string_view key, const PrefValue& value) {
  put(values_, key, value);
  group_.emplace_back(std::string(key), value);
}

void SqlitePrefsStore::commit() {
  if (group_.empty()) return;
  writer_->submit(std::move(group_));
  group_.clear();
}

bool SqlitePrefsStore::flush() {
  commit();
  return writer_->flush();
}

}  // namespace engine
