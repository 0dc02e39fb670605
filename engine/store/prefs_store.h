#pragma once
// The progress store: 32-bit ints, 32-bit floats and texts under case-sensitive keys.
// An absent key reads 0, 0.0 or the empty text. Each key holds one value of one type;
// writing a key with another type replaces it. A key read with another type than the
// one it holds is converted when that loses nothing, else it reads as absent and the
// console says so once for that key.
//
// Writes are grouped: everything written between two commit() calls is one atomic
// change, so an action that stores several keys is kept whole or not at all. The
// engine commits at the end of every frame.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/store/pref_convert.h"

namespace engine {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  std::int32_t get_int(std::string_view key) const { return get_int(key, 0); }
  std::int32_t get_int(std::string_view key, std::int32_t fallback) const;
  float get_float(std::string_view key) const { return get_float(key, 0.f); }
  float get_float(std::string_view key, float fallback) const;
  std::string get_string(std::string_view key) const { return get_string(key, {}); }
  std::string get_string(std::string_view key, std::string_view fallback) const;
  bool has_key(std::string_view key) const { return find(key) != nullptr; }

  void set_int(std::string_view key, std::int32_t value) { write(key, PrefValue{value}); }
  void set_float(std::string_view key, float value) { write(key, PrefValue{value}); }
  void set_string(std::string_view key, std::string_view value) { write(key, PrefValue{std::string(value)}); }

  // Every key with its value, in key order: for QA dumps and the debug inspector.
  virtual std::map<std::string, PrefValue> all() const = 0;

  // The value as it is held, of whatever type.
  std::optional<PrefValue> read(std::string_view key) const;
  // The same without a copy; valid until the next write.
  virtual const PrefValue* find(std::string_view key) const = 0;
  // Seen by every later read at once; reaches the disk with the next commit.
  virtual void write(std::string_view key, const PrefValue& value) = 0;

  // Ends a group: what was written since the last commit goes to the disk as one
  // transaction, later, off the caller's thread. Never waits for the disk.
  virtual void commit() {}
  // Commits, then waits until the group is on the disk or has failed to get there.
  // True when nothing written is left unsaved.
  virtual bool flush() { return true; }

 protected:
  // One console line per key, however often the key is read.
  void report_once(std::string_view key, const std::string& line) const;

 private:
  template <typename T>
  std::optional<T> typed(std::string_view key, std::optional<T> (*convert)(const PrefValue&),
                         const char* wanted) const;
  mutable std::set<std::string, std::less<>> reported_;
};

// Hashes std::string and std::string_view alike, so a lookup by view makes no string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using PrefMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

// For unit tests: the same rules, nothing on disk.
class MemoryPrefsStore final : public PrefsStore {
 public:
  std::map<std::string, PrefValue> all() const override { return {values_.begin(), values_.end()}; }
  const PrefValue* find(std::string_view key) const override;
  void write(std::string_view key, const PrefValue& value) override;

 private:
  PrefMap values_;
};

// Stores `value` under `key` in `map`, reusing the entry when there is one.
void put(PrefMap& map, std::string_view key, const PrefValue& value);
// The value under `key`, or nullptr.
const PrefValue* lookup(const PrefMap& map, std::string_view key);

}  // namespace engine
