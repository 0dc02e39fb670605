#pragma once
// Reflection of game components: type names, designer fields, scene references,
// static fields and the operations that buttons, animations, delayed calls and QA
// scripts call by name. Every component type registers itself with a static
// `reflect(TypeBuilder<T>&)` and one `REGISTER_TYPE(registry, T)`, which names the
// class once: its registered name is the class name as written.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/reflect/value.h"

namespace engine {

class Component;
class GameObject;
class Template;

enum class FieldKind { Bool, Int, Float, Text, Enum, Vec3, Ref, RefList, Template, TemplateList };
enum class ArgKind { None, Bool, Int, Float, Text };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool is_static = false;
  std::vector<std::pair<std::string, int>> enum_names;  // for Enum fields
  // Plain fields. The component is nullptr for static fields.
  std::function<Value(const Component*)> get;
  std::function<bool(Component*, const Value&)> set;  // false: the value does not fit
  // Reference fields: how many entries (1 for a single reference) and the object held.
  std::function<std::size_t(const Component*)> count;
  std::function<GameObject*(const Component*, std::size_t)> target;
  // Points entry i at an object (nullptr empties it), as scene data would: a component
  // reference takes that type's component on the object. A list grows to reach i.
  // False when the object has no component of the referenced type.
  std::function<bool(Component*, std::size_t, GameObject*)> set_target;
  // Template fields: the template of entry i (nullptr when empty).
  std::function<const Template*(const Component*, std::size_t)> template_at;
  // Static fields: back to the value they had when the program started.
  std::function<void()> reset;

  bool is_plain() const { return kind <= FieldKind::Vec3; }
  bool is_reference() const { return kind == FieldKind::Ref || kind == FieldKind::RefList; }
  // Enum names to numbers and back; false when the name is unknown.
  bool enum_value(std::string_view name, int& out) const;
  std::string enum_name(int value) const;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool is_static = false;
  bool is_routine = false;  // calling it starts a timed routine on the component
  std::function<void(Component*, const Value&)> call;
  // Operations of several arguments (the garage's rating bars take four): the kinds in
  // order and the call that takes them all. A scene binding passes one argument, so
  // `call` on such an operation throws std::invalid_argument instead of guessing.
  std::vector<ArgKind> args;
  std::function<void(Component*, const std::vector<Value>&)> call_all;
  // Routines only: makes the routine without starting it, so the caller gets its handle.
  std::function<Routine(Component*)> make_routine;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::function<Component&(GameObject&)> add;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // The static instance field (`inst`, `instance`, ...), when the type has one.
  std::string instance_field;
  std::function<Component*()> instance;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  bool is_a(std::string_view type_name) const;
};

template <class T>
class TypeBuilder;

class Registry {
 public:
  static Registry& global();

  // Registers T under `name` (runs T::reflect when T has one). Registering the same
  // type twice returns the first registration.
  template <class T>
  TypeInfo& add(std::string name);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<const TypeInfo*> types() const;
  // Every static field back to its start-of-program value (a QA `restart`).
  void reset_statics() const;
  // Calls `op` on `c` by name with an optional argument. Returns an error message, or
  // an empty text on success.
  std::string call(Component& c, std::string_view op, const Value& arg = {}) const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> by_name_;
  std::map<std::type_index, TypeInfo*> by_type_;
};

}  // namespace engine

#include "engine/reflect/type_builder.h"

namespace engine {

template <class T>
TypeInfo& Registry::add(std::string name) {
  if (auto it = by_type_.find(typeid(T)); it != by_type_.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  TypeInfo& ref = *info;
  by_type_[typeid(T)] = info.get();
  by_name_[name] = std::move(info);
  TypeBuilder<T> builder(ref);
  builder.make_addable();
  if constexpr (requires(TypeBuilder<T>& b) { T::reflect(b); }) T::reflect(builder);
  return ref;
}

}  // namespace engine

// Registers class T (written unqualified, as the game names it) under its own name and
// gives its builder, for registrations that add fields beside T::reflect.
#define REGISTER_TYPE(registry, T) ::engine::TypeBuilder<T>((registry).add<T>(#T))
