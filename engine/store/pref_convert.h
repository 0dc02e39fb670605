#pragma once
// Reading a stored value as another type than the one it holds. The game always reads
// a key with the type it writes, but a value may have come from an older build, a
// hand edit or another tool: such a value is taken when the conversion loses nothing
// (the text "1" or the float 1.0 read as the integer 1) and read as absent otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// "an integer", "a float", "a text": for log lines.
const char* type_words(const PrefValue& v);

// The value as each type, when that loses nothing; nullopt otherwise.
std::optional<std::int32_t> as_int(const PrefValue& v);
std::optional<float> as_float(const PrefValue& v);
std::optional<std::string> as_text(const PrefValue& v);

// Plain decimal ("-12", "300"): the whole text, within 32 bits.
std::optional<std::int32_t> parse_int32(std::string_view text);
// A 64-bit or floating value that is a whole number within 32 bits.
std::optional<std::int32_t> exact_int32(std::int64_t v);
std::optional<std::int32_t> exact_int32(double v);

}  // namespace engine
