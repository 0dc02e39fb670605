#pragma once
// How a QA script names things:
//   TARGET     an object path from a scene root ("Canvas/Panel/Play"), tag:NAME, a
//              COMPONENT (its object), or COMPONENT.FIELD / COMPONENT.FIELD[I] (the object
//              a reference field holds)
//   COMPONENT  a registered type name: the component its static instance field points
//              to when set, else the only live component of that type
//   MEMBER     COMPONENT.FIELD or COMPONENT.OPERATION, or TARGET:COMPONENT.NAME for the
//              component on one object; static fields and operations need no component
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/reflect/registry.h"

namespace app::qa {

const engine::TypeInfo* find_type(std::string_view name);

// Every live component of the type (or of a type derived from it) in the loaded scenes.
std::vector<engine::Component*> components_of_type(const engine::World& w, std::string_view type_name);

// Each of these throws a Failure that says what was looked for and what was found.
engine::Component& resolve_component(const engine::World& w, const engine::TypeInfo& type);
engine::Component& component_on(const engine::GameObject& o, const engine::TypeInfo& type);
engine::GameObject& resolve_object(const engine::World& w, std::string_view target);
// An object by path from a scene root, active or not; nullptr when there is none.
engine::GameObject* find_path(const engine::World& w, std::string_view path);

struct FieldRef {
  const engine::FieldInfo* field = nullptr;
  engine::Component* component = nullptr;  // nullptr for a static field
};
struct OperationRef {
  const engine::OperationInfo* op = nullptr;
  engine::Component* component = nullptr;  // nullptr for a static operation
};
// `world` may be nullptr before boot: then only static members can be named.
FieldRef resolve_field(const engine::World* world, std::string_view member);
OperationRef resolve_operation(const engine::World* world, std::string_view member);

}  // namespace app::qa
