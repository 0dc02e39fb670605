#include "game/car_levels/level_hooks.h"

#include <string>

#include "engine/reflect/registry.h"

namespace game::level_hooks {

namespace {

bool is_of(const engine::Component& c, std::string_view type) {
  const engine::TypeInfo* t = engine::Registry::global().find(typeid(c));
  return t && t->is_a(type);
}

}  // namespace

bool exists(std::string_view type) { return engine::Registry::global().find(type) != nullptr; }

engine::Component* live(engine::World& world, std::string_view type) {
  const engine::TypeInfo* info = engine::Registry::global().find(type);
  if (!info) return nullptr;
  if (info->instance) {
    engine::Component* c = info->instance();
    if (c && !c->destroyed() && !c->game_object().destroyed()) return c;
  }
  engine::Component* found = nullptr;
  world.for_each_active_object([&](engine::GameObject& o) {
    found = o.get_component(type);
    return found == nullptr;
  });
  return found;
}

bool call(engine::World& world, std::string_view type, std::string_view operation) {
  engine::Component* c = live(world, type);
  if (!c) return false;
  return engine::Registry::global().call(*c, operation).empty();
}

engine::Component* component_in(const engine::GameObject& obj, std::string_view type) {
  for (auto& c : obj.components())
    if (!c->destroyed() && is_of(*c, type)) return c.get();
  for (auto& child : obj.children())
    if (engine::Component* c = component_in(*child, type)) return c;
  return nullptr;
}

engine::GameObject* reference(const engine::Component& c, std::string_view field) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f || !f->is_reference() || !f->target) return nullptr;
  return f->target(&c, 0);
}

engine::GameObject* reference_in(const engine::GameObject& obj, std::string_view type, std::string_view field) {
  const engine::Component* c = component_in(obj, type);
  return c ? reference(*c, field) : nullptr;
}

}  // namespace game::level_hooks
