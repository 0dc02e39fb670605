#pragma once
// Reading the words of a script as numbers, flags and field values, and comparing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/qa/context.h"
#include "engine/reflect/registry.h"
#include "engine/reflect/value.h"

namespace app::qa {

// Floats compare within this much (a 32-bit float round-trips through text loosely).
inline constexpr double kFloatTolerance = 0.0001;

// Whole-word parses; quoted words are texts and never numbers.
std::optional<std::int32_t> to_int(const Token& t);
std::optional<double> to_number(const Token& t);
std::optional<bool> to_bool(const Token& t);

std::int32_t need_int(const Token& t, std::string_view what);
double need_number(const Token& t, std::string_view what);
bool need_bool(const Token& t, std::string_view what);

enum class Compare { Eq, Ne, Lt, Gt, Le, Ge };
Compare need_compare(const Token& t);
const char* compare_text(Compare c);
// Numbers: == and != within `tolerance`; texts: == and != only (a Failure otherwise).
bool compare_numbers(double found, Compare c, double wanted, double tolerance);
bool compare_texts(const std::string& found, Compare c, const std::string& wanted);

// A field's value from script words (an enum by name or number, a Vec3 as three numbers).
engine::Value field_value(const engine::FieldInfo& f, Args words);
// How a field's value is shown in a message (enums as name(number)).
std::string show_field_value(const engine::FieldInfo& f, const engine::Value& v);
// Checks a field's value against the words of an `expect field`.
bool field_matches(const engine::FieldInfo& f, const engine::Value& found, Compare c, Args words);

// An operation's argument from a script word.
engine::Value operation_argument(engine::ArgKind kind, const Token* word);

std::string in_quotes(std::string_view s);

}  // namespace app::qa
