/*
 * Converts script words to typed values and compares them with what the game holds. The to_
 * functions return nullopt for a word of the wrong form, and the need_ functions turn that into a
 * Failure naming the argument. field_matches builds on this: field_value parses the wanted words
 * by the field's kind, then the type held in the found value picks the comparison. Quoting matters
 * throughout, since a quoted word does not pass as a number, bool or operator.
 */
#include "app/qa/values.h"

#include <charconv>
#include <cmath>

namespace app::qa {
namespace {

// from_chars stops at the first character it cannot use, so this check is what refuses "12abc"
// instead of reading it as 12.
bool all_taken(const char* end, const std::string& s) { return end == s.data() + s.size(); }

const char* kind_name(engine::FieldKind k) {
  switch (k) {
    case engine::FieldKind::Bool:
      return "a bool (true or false)";
    case engine::FieldKind::Int:
      return "a whole number";
    case engine::FieldKind::Float:
      return "a number";
    case engine::FieldKind::Text:
      return "a text";
    case engine::FieldKind::Enum:
      return "an enum name or number";
    case engine::FieldKind::Vec3:
      return "three numbers X Y Z";
    default:
      return "a plain value";
  }
}

std::string enum_names(const engine::FieldInfo& f) {
  std::string out;
  for (auto& [name, v] : f.enum_names) out += (out.empty() ? "" : ", ") + name + "=" + std::to_string(v);
  return out;
}

// Ints stay exact (a float would round values above 16 million).
std::optional<double> as_double(const engine::Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

}  // namespace

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::optional<std::int32_t> to_int(const Token& t) {
  if (t.quoted || t.text.empty()) return std::nullopt;
  std::int32_t v = 0;
  const char* b = t.text.data();
  // from_chars does not accept a leading plus sign, so "+5" needs it skipped.
  if (*b == '+') ++b;
  auto [end, ec] = std::from_chars(b, t.text.data() + t.text.size(), v);
  // ec also reports overflow: "3000000000" does not fit 32 bits and is refused, not wrapped.
  if (ec != std::errc() || !all_taken(end, t.text)) return std::nullopt;
  return v;
}

std::optional<double> to_number(const Token& t) {
  if (t.quoted || t.text.empty()) return std::nullopt;
  double v = 0;
  const char* b = t.text.data();
  if (*b == '+') ++b;
  auto [end, ec] = std::from_chars(b, t.text.data() + t.text.size(), v);
  // from_chars reads "inf" and "nan" as numbers; isfinite refuses them, so the range checks of
  // callers get ordinary values.
  if (ec != std::errc() || !all_taken(end, t.text) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> to_bool(const Token& t) {
  if (t.quoted) return std::nullopt;
  if (t.text == "true") return true;
  if (t.text == "false") return false;
  return std::nullopt;
}

std::int32_t need_int(const Token& t, std::string_view what) {
  if (auto v = to_int(t)) return *v;
  throw Failure(std::string(what) + " must be a whole number, not " + in_quotes(t.text));
}

double need_number(const Token& t, std::string_view what) {
  if (auto v = to_number(t)) return *v;
  throw Failure(std::string(what) + " must be a number, not " + in_quotes(t.text));
}

bool need_bool(const Token& t, std::string_view what) {
  if (auto v = to_bool(t)) return *v;
  throw Failure(std::string(what) + " must be true or false, not " + in_quotes(t.text));
}

Compare need_compare(const Token& t) {
  static const std::pair<const char*, Compare> ops[] = {{"==", Compare::Eq}, {"!=", Compare::Ne}, {"<", Compare::Lt},
                                                        {">", Compare::Gt},  {"<=", Compare::Le}, {">=", Compare::Ge}};
  if (!t.quoted)
    for (auto& [text, c] : ops)
      if (t.text == text) return c;
  throw Failure("expected one of == != < > <= >=, not " + in_quotes(t.text));
}

const char* compare_text(Compare c) {
  switch (c) {
    case Compare::Eq:
      return "==";
    case Compare::Ne:
      return "!=";
    case Compare::Lt:
      return "<";
    case Compare::Gt:
      return ">";
    case Compare::Le:
      return "<=";
    case Compare::Ge:
      return ">=";
  }
  return "?";
}

bool compare_numbers(double found, Compare c, double wanted, double tolerance) {
  // Within the tolerance two numbers count as equal for every operator. With found 5.0005, wanted
  // 5 and tolerance 0.001, == <= >= hold and != < > do not; a tolerance of 0 makes the comparison
  // exact. If found is NaN, != alone holds.
  bool equal = std::fabs(found - wanted) <= tolerance;
  switch (c) {
    case Compare::Eq:
      return equal;
    case Compare::Ne:
      return !equal;
    case Compare::Lt:
      return found < wanted && !equal;
    case Compare::Gt:
      return found > wanted && !equal;
    case Compare::Le:
      return found < wanted || equal;
    case Compare::Ge:
      return found > wanted || equal;
  }
  return false;
}

bool compare_texts(const std::string& found, Compare c, const std::string& wanted) {
  if (c == Compare::Eq) return found == wanted;
  if (c == Compare::Ne) return found != wanted;
  throw Failure("texts compare only with == or !=");
}

engine::Value field_value(const engine::FieldInfo& f, Args words) {
  using engine::FieldKind;
  // Builds the error from all the words given, so a Vec3 field that got two numbers shows both of
  // them.
  auto bad = [&]() -> Failure {
    std::string got;
    for (auto& w : words) got += (got.empty() ? "" : " ") + w.text;
    std::string extra = f.kind == FieldKind::Enum ? " (" + enum_names(f) + ")" : "";
    return Failure(f.name + " takes " + kind_name(f.kind) + extra + ", not " + in_quotes(got));
  };
  if (f.kind == FieldKind::Vec3) {
    if (words.size() != 3) throw bad();
    auto x = to_number(words[0]), y = to_number(words[1]), z = to_number(words[2]);
    if (!x || !y || !z) throw bad();
    return engine::Vec3(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z));
  }
  // The remaining kinds take one word, so a text with spaces has to be quoted in the script.
  if (words.size() != 1) throw bad();
  const Token& w = words[0];
  switch (f.kind) {
    case FieldKind::Bool:
      if (auto b = to_bool(w)) return *b;
      break;
    case FieldKind::Int:
      if (auto i = to_int(w)) return *i;
      break;
    case FieldKind::Float:
      // Rounding to float matches how such a field stores its value, so a wanted 0.1 goes through
      // the same rounding as a stored 0.1.
      if (auto n = to_number(w)) return static_cast<float>(*n);
      break;
    case FieldKind::Text:
    case FieldKind::Template:
      // Quotes are optional for a text: 5 and "5" both give the text 5.
      return w.text;
    case FieldKind::Enum: {
      // A number is taken as it is, without checking that an enumerator has that value; a name is
      // looked up after that.
      if (auto i = to_int(w)) return *i;
      int v = 0;
      if (f.enum_value(w.text, v)) return static_cast<std::int32_t>(v);
      break;
    }
    default:
      throw Failure(f.name + " is not a plain field");
  }
  throw bad();
}

std::string show_field_value(const engine::FieldInfo& f, const engine::Value& v) {
  // Shows the name and the number together, as in "Open(2)", because a script may use either one.
  if (f.kind == engine::FieldKind::Enum)
    if (auto* i = std::get_if<std::int32_t>(&v)) return f.enum_name(*i) + "(" + std::to_string(*i) + ")";
  if (auto* s = std::get_if<std::string>(&v)) return in_quotes(*s);
  return engine::value_to_string(v);
}

bool field_matches(const engine::FieldInfo& f, const engine::Value& found, Compare c, Args words) {
  // Parsing comes first, so a word that does not suit the field fails as such before the operator
  // is looked at. It also gives wanted the type of the field's kind, which the std::get calls
  // below rely on.
  engine::Value wanted = field_value(f, words);
  if (auto* fv = std::get_if<engine::Vec3>(&found)) {
    auto wv = std::get<engine::Vec3>(wanted);
    if (c != Compare::Eq && c != Compare::Ne) throw Failure("positions compare only with == or !=");
    // The tolerance applies to x, y and z separately, not to the distance between the points.
    bool eq = compare_numbers(fv->x, Compare::Eq, wv.x, kFloatTolerance) &&
              compare_numbers(fv->y, Compare::Eq, wv.y, kFloatTolerance) &&
              compare_numbers(fv->z, Compare::Eq, wv.z, kFloatTolerance);
    return c == Compare::Eq ? eq : !eq;
  }
  if (auto* fs = std::get_if<std::string>(&found)) {
    std::string ws;
    engine::value_as_text(wanted, ws);
    return compare_texts(*fs, c, ws);
  }
  if (auto* fb = std::get_if<bool>(&found)) {
    if (c != Compare::Eq && c != Compare::Ne) throw Failure("bools compare only with == or !=");
    bool wb = std::get<bool>(wanted);
    return c == Compare::Eq ? *fb == wb : *fb != wb;
  }
  // Enums are held as whole numbers, so they arrive here with the ints and can be ordered with <
  // and > by value.
  auto ff = as_double(found), wf = as_double(wanted);
  if (!ff || !wf) throw Failure(f.name + " cannot be compared");
  // Whole-number fields compare exactly; floats within the tolerance.
  double tol = f.kind == engine::FieldKind::Float ? kFloatTolerance : 0.0;
  return compare_numbers(*ff, c, *wf, tol);
}

// A null word means that the script gave no argument. That is right for an operation without one
// and an error for the other kinds.
engine::Value operation_argument(engine::ArgKind kind, const Token* word) {
  using engine::ArgKind;
  if (kind == ArgKind::None) {
    if (word) throw Failure("the operation takes no argument, got " + in_quotes(word->text));
    return {};
  }
  // The list is indexed by the numeric value of kind, so its entries must keep the order of
  // ArgKind's enumerators; a new or moved enumerator needs the same change here.
  static const char* names[] = {"", "a bool (true or false)", "a whole number", "a number", "a text"};
  const char* need = names[static_cast<int>(kind)];
  if (!word) throw Failure(std::string("the operation needs ") + need);
  switch (kind) {
    case ArgKind::Bool:
      if (auto b = to_bool(*word)) return *b;
      break;
    case ArgKind::Int:
      if (auto i = to_int(*word)) return *i;
      break;
    case ArgKind::Float:
      if (auto n = to_number(*word)) return static_cast<float>(*n);
      break;
    case ArgKind::Text:
      // As with text fields, an unquoted word is accepted, so 5 reaches the operation as a text.
      return word->text;
    case ArgKind::None:
      break;
  }
  // Reached when the word could not be read as the needed kind, for example "yes" for a bool or
  // 1.5 for a whole number.
  throw Failure(std::string("the operation needs ") + need + ", not " + in_quotes(word->text));
}

}  // namespace app::qa
