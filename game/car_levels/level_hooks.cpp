/*
 * Turns names into live components, fields and operations through the global registry. live starts
 * from a type name, while the field and operation helpers take a component and look its type up by
 * typeid. Faults that are reported go through failed, which writes one console line and returns
 * false, so a caller can return its result directly. A registered type with nothing alive gives
 * nullptr or false without a line.
 */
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
  // The accessor is tested first because a type need not have one. An instance that is destroyed,
  // or sits on a destroyed object, falls through to the scene search below.
  if (info->instance) {
    engine::Component* c = info->instance();
    if (c && !c->destroyed() && !c->game_object().destroyed()) return c;
  }
  engine::Component* found = nullptr;
  world.for_each_active_object([&](engine::GameObject& o) {
    // The callback returns true while nothing is found, so the search ends at the first object
    // that has the component.
    found = o.get_component(type);
    return found == nullptr;
  });
  return found;
}

bool call(engine::World& world, std::string_view type, std::string_view operation) {
  // live gives nullptr both for an unknown type and for a known one with nothing alive; this check
  // separates the two, so only the unknown type is logged.
  if (!exists(type)) return failed(type, operation, "no such component type");
  engine::Component* c = live(world, type);
  return c && call_on(*c, operation);
}

namespace {

std::string type_name(const engine::Component& c) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  return info ? info->name : std::string(typeid(c).name());
}

// A field the hook names: a missing one (or one of another kind) is a fault, said once.
const engine::FieldInfo* named_field(const engine::Component& c, std::string_view field, bool reference) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  const engine::FieldInfo* f = info ? info->field(field) : nullptr;
  // A reference field must have a target getter. A plain field must not be static, so get_int and
  // set_int cannot touch state shared by all components of the type.
  const bool fits = f && (reference ? f->is_reference() && f->target : f->is_plain() && !f->is_static);
  if (!fits) failed(type_name(c), field, reference ? "no such reference field" : "no such plain field");
  return fits ? f : nullptr;
}

}  // namespace

engine::GameObject* reference(const engine::Component& c, std::string_view field) {
  const engine::FieldInfo* f = named_field(c, field, true);
  return f ? f->target(&c, 0) : nullptr;
}

bool get_int(const engine::Component& c, std::string_view field, int& out) {
  const engine::FieldInfo* f = named_field(c, field, false);
  // A plain field of a kind other than Int returns false with no console line, and out keeps the
  // value the caller gave it.
  if (!f || f->kind != engine::FieldKind::Int || !f->get) return false;
  std::int32_t v = 0;
  if (!engine::value_as_int(f->get(&c), v)) return false;
  out = v;
  return true;
}

bool set_int(engine::Component& c, std::string_view field, int value) {
  const engine::FieldInfo* f = named_field(c, field, false);
  if (!f || f->kind != engine::FieldKind::Int || !f->set) return false;
  return f->set(&c, engine::Value(static_cast<std::int32_t>(value)));
}

bool call_on(engine::Component& c, std::string_view operation) {
  const engine::TypeInfo* info = engine::Registry::global().find(typeid(c));
  if (!info) return failed(typeid(c).name(), operation, "type not registered");
  const std::string error = engine::Registry::global().call(c, operation);
  // An empty error string means success. Otherwise failed logs the error and its false becomes the
  // result.
  return error.empty() || failed(info->name, operation, error);
}

// ---- the start sequence's helpers ----

bool show_reference(engine::World& world, std::string_view type, std::string_view field, bool on) {
  engine::Component* c = live(world, type);
  const engine::FieldInfo* f = c ? named_field(*c, field, true) : nullptr;
  if (!f || !f->count) return false;
  // count gives the number of entries, so a single reference and a list go through the same loop.
  // Empty entries are skipped and the result is still true.
  const std::size_t n = f->count(c);
  for (std::size_t i = 0; i < n; ++i)
    if (engine::GameObject* o = f->target(c, i)) o->set_active(on);
  return true;
}

}  // namespace game::level_hooks
