/*
 * Stores what is known about component types and finds it again by name or C++ type. The
 * reflect_detail helpers fill a TypeInfo during registration, replacing an entry whose name is
 * already there. Lookups start at the type itself and follow base pointers, so a derived entry
 * hides a base one of the same name. Registry::call joins both halves: component to type, type to
 * operation, then the stored function.
 */
#include "engine/reflect/registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"

namespace engine {

// Leaves out untouched when the name is unknown.
bool FieldInfo::enum_value(std::string_view n, int& out) const {
  for (auto& [name, v] : enum_names)
    if (name == n) return out = v, true;
  return false;
}

// With several names for one value the first listed wins; an unnamed value comes back as digits,
// which enum_value does not read.
std::string FieldInfo::enum_name(int value) const {
  for (auto& [name, v] : enum_names)
    if (v == value) return name;
  return std::to_string(value);
}

// The result points into a fields vector, so adding fields to that type later can invalidate it.
const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

bool TypeInfo::is_a(std::string_view type_name) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t->name == type_name) return true;
  return false;
}

namespace reflect_detail {

void add_field(TypeInfo& t, FieldInfo f) {
  auto it = std::find_if(t.fields.begin(), t.fields.end(), [&](auto& x) { return x.name == f.name; });
  if (it != t.fields.end())
    *it = std::move(f);
  else
    t.fields.push_back(std::move(f));
}

void add_operation(TypeInfo& t, std::string name, ArgKind arg, bool is_static, bool is_routine,
                   std::function<void(Component*, const Value&)> call) {
  OperationInfo op;
  op.name = std::move(name);
  op.arg = arg;
  op.is_static = is_static;
  op.is_routine = is_routine;
  op.call = std::move(call);
  auto it = std::find_if(t.operations.begin(), t.operations.end(), [&](auto& x) { return x.name == op.name; });
  if (it != t.operations.end())
    *it = std::move(op);
  else
    t.operations.push_back(std::move(op));
}

void add_operation_of_many(TypeInfo& t, std::string name, std::vector<ArgKind> args,
                           std::function<void(Component*, const std::vector<Value>&)> call_all) {
  // Counted before args is moved away below; the error text needs it.
  const std::size_t n = args.size();
  auto single = [op = name, n](Component*, const Value&) {
    throw std::invalid_argument(op + " takes " + std::to_string(n) + " arguments");
  };
  add_operation(t, name, ArgKind::None, false, false, single);
  // The search cannot fail, as add_operation has just stored this name. The extra members are set
  // afterwards because it replaces the whole entry.
  OperationInfo& added = *std::find_if(t.operations.begin(), t.operations.end(), [&](auto& x) { return x.name == name; });
  added.args = std::move(args);
  added.call_all = std::move(call_all);
}

void add_routine_operation(TypeInfo& t, std::string name, std::function<Routine(Component*)> make) {
  // Holds its own copy of make, so moving make into the entry below leaves it intact. Each call
  // builds a fresh routine.
  auto call = [make](Component* c, const Value&) { c->as_behaviour()->start_routine(make(c)); };
  add_operation(t, name, ArgKind::None, false, true, call);
  for (OperationInfo& op : t.operations)
    if (op.name == name) op.make_routine = std::move(make);
}

// The base must be registered first: otherwise find gives nullptr and inherited fields and
// operations are not found.
void set_base(TypeInfo& t, std::type_index base) { t.base = Registry::global().find(base); }

void set_instance(TypeInfo& t, std::string field, std::function<Component*()> get) {
  t.instance_field = std::move(field);
  t.instance = std::move(get);
}

void set_add(TypeInfo& t, std::function<Component&(GameObject&)> add) { t.add = std::move(add); }

}  // namespace reflect_detail

Registry& Registry::global() {
  // Built on first use, so registrations running during static initialisation can rely on it.
  static Registry r;
  return r;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::types() const {
  std::vector<const TypeInfo*> out;
  for (auto& [_, t] : by_name_) out.push_back(t.get());
  return out;
}

void Registry::reset_statics() const {
  // Visits only each type's own fields, so an inherited static is reset through the type that
  // declares it.
  for (auto& [_, t] : by_name_)
    for (auto& f : t->fields)
      if (f.is_static && f.reset) f.reset();
}

std::string Registry::call(Component& c, std::string_view op, const Value& arg) const {
  const TypeInfo* t = find(typeid(c));
  if (!t) return "the component's type is not registered";
  const OperationInfo* o = t->operation(op);
  if (!o) return "no operation " + std::string(op) + " on " + t->name;
  // Exceptions from the operation pass through to the caller; only failed lookups become error
  // texts.
  o->call(&c, arg);
  return {};
}

}  // namespace engine
