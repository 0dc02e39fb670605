/*
 * Prints a reflected Value and converts it to near types for assign and take. Each converter tries
 * the exact type first, and on failure returns false without writing to out.
 */
#include "engine/reflect/value.h"

#include <cmath>
#include <sstream>

namespace engine {

std::string value_to_string(const Value& v) {
  struct Visit {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      // A stream gives 0.5 where std::to_string would give 0.500000; it keeps six significant
      // digits, so the text may not read back as the same float.
      std::ostringstream s;
      s << f;
      return s.str();
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Vec3 p) const {
      std::ostringstream s;
      s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
      return s.str();
    }
  };
  return std::visit(Visit{}, v);
}

bool value_as_bool(const Value& v, bool& out) {
  if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
  if (auto* i = std::get_if<std::int32_t>(&v)) {
    // Only 0 and 1 stand for a bool; 2 is refused, not treated as true.
    if (*i != 0 && *i != 1) return false;
    return out = *i != 0, true;
  }
  if (auto* s = std::get_if<std::string>(&v)) {
    if (*s == "true") return out = true, true;
    if (*s == "false") return out = false, true;
  }
  return false;
}

bool value_as_int(const Value& v, std::int32_t& out) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return out = *i, true;
  if (auto* f = std::get_if<float>(&v)) {
    // Refuses 1.5, and NaN because it never equals itself. The limit also stops infinity and keeps
    // the cast below 2147483648, where it would be undefined.
    if (std::floor(*f) != *f || std::fabs(*f) > 2.1e9f) return false;
    return out = static_cast<std::int32_t>(*f), true;
  }
  if (auto* b = std::get_if<bool>(&v)) return out = *b ? 1 : 0, true;
  return false;
}

bool value_as_float(const Value& v, float& out) {
  if (auto* f = std::get_if<float>(&v)) return out = *f, true;
  // Rounds large integers: 16777217 becomes 16777216.
  if (auto* i = std::get_if<std::int32_t>(&v)) return out = static_cast<float>(*i), true;
  return false;
}

bool value_as_text(const Value& v, std::string& out) {
  if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
  return false;
}

}  // namespace engine
