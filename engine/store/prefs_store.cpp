/*
 * Reads preferences as a wanted type. The getters go through typed, which looks the key up with
 * find and applies a lossless converter; an absent or unconvertible value yields the caller's
 * fallback. MemoryPrefsStore supplies find and write through the map helpers lookup and put.
 */
#include "engine/store/prefs_store.h"

#include "engine/log/console.h"

namespace engine {

void PrefsStore::report_once(std::string_view key, const std::string& line) const {
  // Remembered by key alone, so a second failure of the same key stays silent even when another
  // type was wanted.
  if (reported_.find(key) != reported_.end()) return;
  reported_.emplace(key);
  console().warning(line);
}

template <typename T>
std::optional<T> PrefsStore::typed(std::string_view key, std::optional<T> (*convert)(const PrefValue&),
                                   const char* wanted) const {
  // An absent key is normal and gives no warning; only a failed conversion does.
  const PrefValue* v = find(key);
  if (!v) return std::nullopt;
  std::optional<T> out = convert(*v);
  if (!out)
    report_once(key, "Stored value of \"" + std::string(key) + "\" is " + type_words(*v) + " that cannot be read as " +
                         wanted + "; it reads as absent.");
  return out;
}

std::int32_t PrefsStore::get_int(std::string_view key, std::int32_t fallback) const {
  return typed<std::int32_t>(key, as_int, "an integer").value_or(fallback);
}

float PrefsStore::get_float(std::string_view key, float fallback) const {
  return typed<float>(key, as_float, "a float").value_or(fallback);
}

std::string PrefsStore::get_string(std::string_view key, std::string_view fallback) const {
  auto s = typed<std::string>(key, as_text, "a text");
  return s ? std::move(*s) : std::string(fallback);
}

// Searches with the view first, so a key string is built only for a new entry.
void put(PrefMap& map, std::string_view key, const PrefValue& value) {
  auto it = map.find(key);
  if (it == map.end())
    map.emplace(std::string(key), value);
  else
    it->second = value;
}

// The result points into the map and is null when the key is absent; read returns a copy instead.
const PrefValue* lookup(const PrefMap& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

std::optional<PrefValue> PrefsStore::read(std::string_view key) const {
  if (const PrefValue* v = find(key)) return *v;
  return std::nullopt;
}

const PrefValue* MemoryPrefsStore::find(std::string_view key) const { return lookup(values_, key); }

void MemoryPrefsStore::write(std::string_view key, const PrefValue& value) { put(values_, key, value); }

}  // namespace engine
