#include "engine/store/pref_convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

constexpr double kIntLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
constexpr double kIntHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());

// Every integer of this size or less has an exact float.
constexpr std::int32_t kExactFloatInts = 1 << 24;

std::optional<float> parse_float(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float f = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return f;
}

}  // namespace

const char* type_words(const PrefValue& v) {
  if (std::holds_alternative<std::int32_t>(v)) return "an integer";
  if (std::holds_alternative<float>(v)) return "a float";
  return "a text";
}

std::optional<std::int32_t> exact_int32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> exact_int32(double v) {
  // The range test comes first: casting a value outside it would be undefined.
  if (!std::isfinite(v) || v < kIntLow || v > kIntHigh || std::trunc(v) != v) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> parse_int32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return exact_int32(v);
}

std::optional<std::int32_t> as_int(const PrefValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return exact_int32(static_cast<double>(*f));
  return parse_int32(std::get<std::string>(v));
}

std::optional<float> as_float(const PrefValue& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<std::int32_t>(&v)) {
    if (*i >= -kExactFloatInts && *i <= kExactFloatInts) return static_cast<float>(*i);
    // Larger integers have an exact float only when their low bits are zero.
    const float f = static_cast<float>(*i);
    if (static_cast<double>(f) == static_cast<double>(*i)) return f;
    return std::nullopt;
  }
  return parse_float(std::get<std::string>(v));
}

std::optional<std::string> as_text(const PrefValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  // A float has many spellings; none of them is the one that was meant.
  return std::nullopt;
}

}  // namespace engine
