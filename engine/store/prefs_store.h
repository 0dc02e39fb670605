#pragma once
// The progress store: 32-bit ints, 32-bit floats and texts under case-sensitive keys.
// An absent key reads 0, 0.0 or the empty text. Each key holds one value of one type;
// writing a key with another type replaces it. Reading a key with a type other than
// the one it holds reads as absent.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  std::int32_t get_int(std::string_view key) const { return get_int(key, 0); }
  std::int32_t get_int(std::string_view key, std::int32_t fallback) const;
  float get_float(std::string_view key) const { return get_float(key, 0.f); }
  float get_float(std::string_view key, float fallback) const;
  std::string get_string(std::string_view key) const { return get_string(key, {}); }
  std::string get_string(std::string_view key, std::string_view fallback) const;
  bool has_key(std::string_view key) const { return read(key).has_value(); }

  void set_int(std::string_view key, std::int32_t value) { write(key, PrefValue{value}); }
  void set_float(std::string_view key, float value) { write(key, PrefValue{value}); }
  void set_string(std::string_view key, std::string_view value) { write(key, PrefValue{std::string(value)}); }

  // Every key with its value, in key order: for QA dumps and the debug inspector.
  virtual std::map<std::string, PrefValue> all() const = 0;

  virtual std::optional<PrefValue> read(std::string_view key) const = 0;
  // Durable before it returns (for the persistent store).
  virtual void write(std::string_view key, const PrefValue& value) = 0;
};

// For unit tests: the same rules, nothing on disk.
class MemoryPrefsStore final : public PrefsStore {
 public:
  std::map<std::string, PrefValue> all() const override { return {values_.begin(), values_.end()}; }
  std::optional<PrefValue> read(std::string_view key) const override;
  void write(std::string_view key, const PrefValue& value) override;

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
