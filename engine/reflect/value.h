#pragma once
// A plain value passed through reflection: a field's content or an operation's argument.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/vec3.h"

namespace engine {

using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vec3>;

std::string value_to_string(const Value& v);

// Conversions used when a script or a binding hands over a value of a near type.
bool value_as_bool(const Value& v, bool& out);
bool value_as_int(const Value& v, std::int32_t& out);
bool value_as_float(const Value& v, float& out);
bool value_as_text(const Value& v, std::string& out);

}  // namespace engine
