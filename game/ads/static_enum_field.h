#pragma once
// Static enumeration fields for reflection. TypeBuilder registers static fields of plain
// types only, and the load states are enumerations that QA scripts compare by name; this
// adds such a field to the type being registered. Call it from T::reflect.
#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflect/registry.h"

namespace game {

template <class T, class E>
void add_static_enum_field(std::string name, E* p, const std::vector<std::pair<std::string, int>>& names) {
  // The registry hands out its entries read-only, but T's entry is the one being built
  // right now (Registry::add files it before running T::reflect).
  auto* info = const_cast<engine::TypeInfo*>(engine::Registry::global().find(std::type_index(typeid(T))));
  if (!info) return;
  engine::FieldInfo f;
  f.name = std::move(name);
  f.kind = engine::FieldKind::Enum;
  f.is_static = true;
  f.enum_names = names;
  f.get = [p](const engine::Component*) { return engine::Value(static_cast<std::int32_t>(*p)); };
  f.set = [p, names](engine::Component*, const engine::Value& v) {
    std::int32_t i = 0;
    if (!engine::value_as_int(v, i)) return false;
    for (auto& [n, value] : names)
      if (value == i) return *p = static_cast<E>(i), true;
    return false;
  };
  f.reset = [p, initial = *p] { *p = initial; };
  engine::reflect_detail::add_field(*info, std::move(f));
}

}  // namespace game
