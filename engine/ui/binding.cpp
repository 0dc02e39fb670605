#include "engine/ui/binding.h"

#include <exception>

#include "engine/reflect/registry.h"

namespace engine {
namespace {

std::string describe(const Binding& b) {
  std::string where = b.target ? " on '" + b.target->path() + "'" : std::string();
  return "binding " + b.component + "." + b.operation + where + ": ";
}

// Scene data may leave the argument out (the operation then gets its default, as the
// scene editor would pass), but an argument of the wrong kind is a data fault.
bool fits(ArgKind kind, const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  bool b;
  std::int32_t i;
  float f;
  std::string s;
  switch (kind) {
    case ArgKind::None: return true;
    case ArgKind::Bool: return value_as_bool(v, b);
    case ArgKind::Int: return value_as_int(v, i);
    case ArgKind::Float: return value_as_float(v, f);
    case ArgKind::Text: return value_as_text(v, s);
  }
  return false;
}

std::string set_active(const Binding& b, GameObject& target, const Value& arg) {
  bool on = false;
  if (!value_as_bool(arg, on)) return describe(b) + "SetActive needs a bool argument, got " + value_to_string(arg);
  target.set_active(on);
  return {};
}

}  // namespace

std::string fire_binding(const Binding& b, const Value& dynamic_value) {
  GameObject* target = b.target.get();
  if (!target || target->destroyed()) return describe(b) + "the target object is missing";
  const Value& arg = b.pass_dynamic ? dynamic_value : b.argument;
  if (b.component == "GameObject") {
    if (b.operation == "SetActive") return set_active(b, *target, arg);
    return describe(b) + "GameObject has no operation " + b.operation;
  }
  Component* c = target->get_component(b.component);
  if (!c) return describe(b) + "no component " + b.component;
  const TypeInfo* t = Registry::global().find(typeid(*c));
  const OperationInfo* op = t ? t->operation(b.operation) : nullptr;
  if (!op) return describe(b) + "no operation " + b.operation + " on " + b.component;
  if (!fits(op->arg, arg)) return describe(b) + "argument " + value_to_string(arg) + " does not fit";
  // A bound operation is game code: whatever it throws is reported, never passed on.
  try {
    std::string err = Registry::global().call(*c, b.operation, op->arg == ArgKind::None ? Value{} : arg);
    return err.empty() ? err : describe(b) + err;
  } catch (const std::exception& e) {
    return describe(b) + e.what();
  } catch (...) {
    return describe(b) + "unknown exception";
  }
}

}  // namespace engine
