#include "engine/ui/binding.h"

#include <exception>

#include "engine/log/console.h"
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

// What a binding reaches: the component and its operation (or the designer field it
// sets), or the error firing gives.
struct Resolved {
  Component* component = nullptr;
  const OperationInfo* op = nullptr;
  const FieldInfo* field = nullptr;
  std::string error;
};

// A hold button sets a designer field while it is held (`camorbit.up`): a binding may
// name a plain field of its own component where there is no operation of that name.
Resolved resolve_field(const Binding& b, Component* c, const TypeInfo* t, const Value& arg) {
  const FieldInfo* f = t ? t->field(b.operation) : nullptr;
  if (!f || !f->is_plain() || f->is_static)
    return {nullptr, nullptr, nullptr, describe(b) + "no operation " + b.operation + " on " + b.component};
  if (std::holds_alternative<std::monostate>(arg))
    return {nullptr, nullptr, nullptr, describe(b) + "setting the field " + b.operation + " needs a value"};
  return {c, nullptr, f, {}};
}

Resolved resolve(const Binding& b, const Value& arg) {
  GameObject* target = b.target.get();
  if (!target || target->destroyed()) return {nullptr, nullptr, nullptr, describe(b) + "the target object is missing"};
  if (b.component == "GameObject") {
    if (b.operation != "SetActive")
      return {nullptr, nullptr, nullptr, describe(b) + "GameObject has no operation " + b.operation};
    bool on = false;
    if (!value_as_bool(arg, on))
      return {nullptr, nullptr, nullptr, describe(b) + "SetActive needs a bool argument, got " + value_to_string(arg)};
    return {};
  }
  Component* c = target->get_component(b.component);
  if (!c) return {nullptr, nullptr, nullptr, describe(b) + "no component " + b.component};
  const TypeInfo* t = Registry::global().find(typeid(*c));
  const OperationInfo* op = t ? t->operation(b.operation) : nullptr;
  if (!op) return resolve_field(b, c, t, arg);
  if (!fits(op->arg, arg))
    return {nullptr, nullptr, nullptr, describe(b) + "argument " + value_to_string(arg) + " does not fit"};
  return {c, op, nullptr, {}};
}

}  // namespace

std::string check_binding(const Binding& b) {
  // A slider or text field passes its value when it fires: only what it reaches is
  // checked here, not a value that does not exist yet.
  if (!b.pass_dynamic) return resolve(b, b.argument).error;
  return resolve(b, b.component == "GameObject" ? Value(true) : Value{}).error;
}

std::string fire_binding(const Binding& b, const Value& dynamic_value) {
  const Value& arg = b.pass_dynamic ? dynamic_value : b.argument;
  Resolved r = resolve(b, arg);
  if (!r.error.empty()) return r.error;
  if (b.component == "GameObject") {
    bool on = false;
    value_as_bool(arg, on);
    b.target->set_active(on);
    return {};
  }
  Component* c = r.component;
  if (r.field) return r.field->set(c, arg) ? std::string() : describe(b) + "value " + value_to_string(arg) + " does not fit";
  const OperationInfo* op = r.op;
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

void fire_bindings(const std::vector<Binding>& bindings, const std::string& who) {
  for (const Binding& b : bindings)
    if (std::string err = fire_binding(b); !err.empty()) console().error(who + err);
}

}  // namespace engine
