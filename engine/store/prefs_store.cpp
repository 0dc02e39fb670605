#include "engine/store/prefs_store.h"

namespace engine {

std::int32_t PrefsStore::get_int(std::string_view key, std::int32_t fallback) const {
  auto v = read(key);
  if (v)
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
  return fallback;
}

float PrefsStore::get_float(std::string_view key, float fallback) const {
  auto v = read(key);
  if (v)
    if (auto* f = std::get_if<float>(&*v)) return *f;
  return fallback;
}

std::string PrefsStore::get_string(std::string_view key, std::string_view fallback) const {
  auto v = read(key);
  if (v)
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
  return std::string(fallback);
}

std::optional<PrefValue> MemoryPrefsStore::read(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefsStore::write(std::string_view key, const PrefValue& value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

}  // namespace engine
