/*
 * All the state is a file name and one error text, and an empty error text means no problem so
 * far. The value getters fetch their field through get(), which gives null after an earlier
 * problem or when the field is absent, and they then return the fallback. A returned value
 * therefore proves nothing until ok() has been checked. The error cannot be cleared, so data that
 * should fail separately needs separate readers.
 */
#pragma once
// Strict reading of our data files: each getter checks the field's type and range and
// keeps the first problem as one line "FILE: OBJECT: FIELD: what is wrong". Later
// getters do nothing once a problem is kept, so a loader can read straight through and
// look at ok() at the end.
#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/vec3.h"

namespace content::data {

using Json = nlohmann::json;

class JsonReader {
 public:
  explicit JsonReader(std::string file) : file_(std::move(file)) {}

  // fail() always stores at least its separators, so the text cannot be empty after a problem,
  // even with empty arguments.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Keeps a problem (only the first one counts).
  void fail(const std::string& object, const std::string& field, const std::string& what) {
    // For example "cars.json: cars[3]: size: missing".
    if (error_.empty()) error_ = file_ + ": " + object + ": " + field + ": " + what;
  }

  // Every key of `obj` must be one of `known`.
  void only_fields(const Json& obj, const std::string& object, std::initializer_list<const char*> known) {
    // The explicit vector selects the overload below; passing `known` on as it is would call this
    // one again.
    only_fields(obj, object, std::vector<const char*>(known));
  }
  void only_fields(const Json& obj, const std::string& object, const std::vector<const char*>& known) {
    // A value that is not an object passes silently here; the next getter called on it reports
    // that.
    if (!ok() || !obj.is_object()) return;
    // Copied into strings so that keys compare by content, not by pointer.
    std::set<std::string> names(known.begin(), known.end());
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!names.count(it.key())) return fail(object, it.key(), "unknown field");
  }

  // Records no problem, and is also true for a field whose value is null.
  bool has(const Json& obj, const char* field) const { return obj.is_object() && obj.contains(field); }

  std::string text(const Json& obj, const std::string& object, const char* field, bool required,
                   const std::string& fallback = {}) {
    const Json* v = get(obj, object, field, required);
    if (!v) return fallback;
    if (!v->is_string()) return fail(object, field, "must be a text"), fallback;
    std::string s = v->get<std::string>();
    // Only a required text must be non-empty; an optional one may be present and empty.
    if (required && s.empty()) return fail(object, field, "must not be empty"), fallback;
    return s;
  }

  float number(const Json& obj, const std::string& object, const char* field, bool required, float fallback,
               float lo, float hi) {
    const Json* v = get(obj, object, field, required);
    if (!v) return fallback;
    if (!v->is_number()) return fail(object, field, "must be a number"), fallback;
    // The range is checked as a double, before narrowing to float. NaN needs the isfinite test,
    // since it would slip through both comparisons.
    double d = v->get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
      return fail(object, field, "must be between " + num(lo) + " and " + num(hi)), fallback;
    return static_cast<float>(d);
  }

  int integer(const Json& obj, const std::string& object, const char* field, bool required, int fallback, int lo,
              int hi) {
    const Json* v = get(obj, object, field, required);
    if (!v) return fallback;
    // Goes by how the number is written: 5 passes, 5.0 is refused.
    if (!v->is_number_integer()) return fail(object, field, "must be a whole number"), fallback;
    // Read wide and range-checked first, so a large value is refused rather than cut down to fit
    // an int.
    long long i = v->get<long long>();
    if (i < lo || i > hi)
      return fail(object, field, "must be between " + std::to_string(lo) + " and " + std::to_string(hi)), fallback;
    return static_cast<int>(i);
  }

  // There is no `required` here: an absent flag is never an error.
  bool boolean(const Json& obj, const std::string& object, const char* field, bool fallback) {
    const Json* v = get(obj, object, field, false);
    if (!v) return fallback;
    if (!v->is_boolean()) return fail(object, field, "must be true or false"), fallback;
    return v->get<bool>();
  }

  // [x, y, z], each within lo..hi.
  engine::Vec3 vec3(const Json& obj, const std::string& object, const char* field, bool required,
                    engine::Vec3 fallback, float lo, float hi) {
    const Json* v = get(obj, object, field, required);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 3) return fail(object, field, "must be a list of 3 numbers"), fallback;
    float c[3];
    // One bad element discards the whole vector, so a caller never gets a mix of read and fallback
    // components.
    for (int i = 0; i < 3; ++i) {
      const Json& e = (*v)[static_cast<std::size_t>(i)];
      if (!e.is_number()) return fail(object, field, "must be a list of 3 numbers"), fallback;
      double d = e.get<double>();
      if (!std::isfinite(d) || d < lo || d > hi)
        return fail(object, field, "each number must be between " + num(lo) + " and " + num(hi)), fallback;
      c[i] = static_cast<float>(d);
    }
    return {c[0], c[1], c[2]};
  }

 private:
  // Null means an earlier problem, a parent that is not an object, or an absent field; only a
  // required absent field is recorded as missing. Otherwise the pointer leads into the caller's
  // document and lives only as long as that does. A JSON null counts as present and then fails the
  // getter's type check.
  const Json* get(const Json& obj, const std::string& object, const char* field, bool required) {
    if (!ok()) return nullptr;
    if (!obj.is_object()) return fail(object, field, "the object must be a JSON object"), nullptr;
    auto it = obj.find(field);
    if (it == obj.end()) {
      if (required) fail(object, field, "missing");
      return nullptr;
    }
    return &*it;
  }
  // Trims std::to_string's six decimals for messages: 0.5 goes from "0.500000" to "0.5", and 10
  // from "10.000000" to "10." and then "10". The point stops the loop, so zeros of the whole part
  // survive.
  static std::string num(float f) {
    std::string s = std::to_string(f);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }

  std::string file_;
  std::string error_;
};

// The whole text of a file; false when it cannot be read.
bool read_text_file(const std::string& path, std::string& out);

}  // namespace content::data
