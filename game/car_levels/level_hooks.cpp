#include "game/car_levels/level_hooks.h"

#include <cstdint>
#include <string>

#include "engine/log/console.h"
#include "engine/reflect/registry.h"

namespace game::level_hooks {

namespace {

// A typo in a hook compiles; this line is where it shows.
bool failed(std::string_view type, std::string_view operation, std::string_view why) {
  engine::console().log("level hook " + std::string(type) + "." + std::string(operation) + " failed: " +
                        std::string(why));
  return false;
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
  if (!exists(type)) return failed(type, operation, "no such component type");
  engine::Component* c = live(world, type);
  return c && call_on(*c, operation);
}

engine::GameObject* reference(const engine::Component& c, std::string_view field) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f || !f->is_reference() || !f->target) return nullptr;
  return f->target(&c, 0);
}

namespace {

const engine::FieldInfo* plain_field(const engine::Component& c, std::string_view field) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  return f && f->is_plain() && !f->is_static ? f : nullptr;
}

}  // namespace

bool get_int(const engine::Component& c, std::string_view field, int& out) {
  const engine::FieldInfo* f = plain_field(c, field);
  if (!f || f->kind != engine::FieldKind::Int || !f->get) return false;
  std::int32_t v = 0;
  if (!engine::value_as_int(f->get(&c), v)) return false;
  out = v;
  return true;
}

bool set_int(engine::Component& c, std::string_view field, int value) {
  const engine::FieldInfo* f = plain_field(c, field);
  if (!f || f->kind != engine::FieldKind::Int || !f->set) return false;
  return f->set(&c, engine::Value(static_cast<std::int32_t>(value)));
}

bool call_on(engine::Component& c, std::string_view operation) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  if (!info) return failed(typeid(c).name(), operation, "type not registered");
  const std::string error = engine::Registry::global().call(c, operation);
  return error.empty() || failed(info->name, operation, error);
}

// ---- the start sequence's helpers ----

bool show_reference(engine::World& world, std::string_view type, std::string_view field, bool on) {
  engine::Component* c = live(world, type);
  const engine::TypeInfo* info = c ? engine::Registry::global().find(typeid(*c)) : nullptr;
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f || !f->is_reference() || !f->target || !f->count) return false;
  const std::size_t n = f->count(c);
  for (std::size_t i = 0; i < n; ++i)
    if (engine::GameObject* o = f->target(c, i)) o->set_active(on);
  return true;
}

}  // namespace game::level_hooks
