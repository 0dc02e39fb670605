/*
 * Turns the names written in a script into live engine objects, components, fields and operations.
 * resolve_field and resolve_operation split a member into target, type and name, look the type up
 * in the registry, and fetch a component through component_for unless the member is static.
 * resolve_object tries the forms of a target in a fixed order and ends with a plain path. Lookups
 * that find nothing, or too many candidates, throw a Failure whose text lists what was there, so a
 * script's author can correct the name.
 */
#include "app/qa/targets.h"

#include <charconv>

#include "app/qa/context.h"
#include "engine/core/behaviour.h"

namespace app::qa {
namespace {

std::string q(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The parts are views into the text passed to split_member, so they are valid as long as that text
// lives.
struct MemberSpec {
  std::string_view target;  // empty: by component type alone
  std::string_view type;
  std::string_view name;
};

// "[TARGET:]TYPE.NAME"; the last ':' splits, so a TARGET may itself be tag:NAME.
MemberSpec split_member(std::string_view written) {
  MemberSpec m;
  // With "tag:Player:Car.speed" the last colon gives target "tag:Player" and member "Car.speed",
  // which the dot below splits into type "Car" and name "speed".
  std::size_t colon = written.rfind(':');
  std::string_view member = written;
  if (colon != std::string_view::npos) {
    m.target = written.substr(0, colon);
    member = written.substr(colon + 1);
  }
  std::size_t dot = member.find('.');
  // Refuses a missing dot, an empty type (".speed"), an empty name ("Car.") and a colon with
  // nothing before it (":Car.speed").
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == member.size() ||
      (colon != std::string_view::npos && m.target.empty()))
    throw Failure("expected [PATH:]COMPONENT.NAME, not " + q(written));
  m.type = member.substr(0, dot);
  m.name = member.substr(dot + 1);
  return m;
}

const engine::TypeInfo& need_type(std::string_view name) {
  if (const auto* t = find_type(name)) return *t;
  throw Failure("no component type " + q(name));
}

const engine::World& need_world(const engine::World* w) {
  if (!w) throw Failure("the game is not booted yet (only static fields and operations can be used before boot)");
  return *w;
}

// The generic `enabled` flag every behaviour has, for types that do not declare one.
const engine::FieldInfo& enabled_field() {
  // Built once and kept for the whole run, because resolve_field hands out a pointer to it.
  static const engine::FieldInfo f = [] {
    engine::FieldInfo e;
    e.name = "enabled";
    e.kind = engine::FieldKind::Bool;
    // The downcasts here and in set are unchecked; resolve_field first proves with dynamic_cast
    // that the component is a Behaviour.
    e.get = [](const engine::Component* c) {
      return engine::Value(static_cast<const engine::Behaviour*>(c)->enabled());
    };
    e.set = [](engine::Component* c, const engine::Value& v) {
      bool on = false;
      if (!engine::value_as_bool(v, on)) return false;
      static_cast<engine::Behaviour*>(c)->set_enabled(on);
      return true;
    };
    return e;
  }();
  return f;
}

std::string paths_of(const std::vector<engine::Component*>& cs) {
  std::string out;
  for (std::size_t i = 0; i < cs.size() && i < 5; ++i) out += (i ? ", " : "") + cs[i]->game_object().path();
  if (cs.size() > 5) out += ", ...";
  return out;
}

// Walks from the type up through its bases, so inherited fields are listed too, after the type's
// own.
std::string names_of_fields(const engine::TypeInfo& t) {
  std::string out;
  for (const engine::TypeInfo* x = &t; x; x = x->base)
    for (auto& f : x->fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

std::string names_of_operations(const engine::TypeInfo& t) {
  std::string out;
  for (const engine::TypeInfo* x = &t; x; x = x->base)
    for (auto& o : x->operations) out += (out.empty() ? "" : ", ") + o.name;
  return out.empty() ? "none" : out;
}

// Called for members that need an instance, so a null world is an error here. A written target
// narrows the search to one object; without it the type alone must settle which component is
// meant.
engine::Component& component_for(const engine::World* world, const MemberSpec& m, const engine::TypeInfo& t) {
  const engine::World& w = need_world(world);
  if (!m.target.empty()) return component_on(resolve_object(w, m.target), t);
  return resolve_component(w, t);
}

// COMPONENT.FIELD or COMPONENT.FIELD[I] of a reference field: the object it holds.
engine::GameObject& referenced_object(const engine::World& w, const engine::TypeInfo& t, std::string_view rest) {
  // A field written without brackets means entry 0, so a single reference and the first entry of a
  // list are read the same way.
  std::size_t index = 0;
  std::string_view name = rest;
  if (std::size_t open = rest.find('['); open != std::string_view::npos) {
    std::string_view num = rest.substr(open + 1);
    if (num.empty() || num.back() != ']') throw Failure("expected COMPONENT.FIELD[I], not " + q(rest));
    num.remove_suffix(1);
    // Parsing into an unsigned type refuses "-1", and the end check refuses "2x"; empty brackets
    // fail as well because no digit is found.
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), index);
    if (ec != std::errc() || end != num.data() + num.size())
      throw Failure("the index in " + q(rest) + " is not a whole number");
    name = rest.substr(0, open);
  }
  const engine::FieldInfo* f = t.field(name);
  if (!f) throw Failure(t.name + " has no field " + q(name) + " (fields: " + names_of_fields(t) + ")");
  if (!f->is_reference()) throw Failure(t.name + "." + f->name + " is not a reference to an object");
  // A static field belongs to no component, so count and target get a null pointer for it.
  const engine::Component* c = f->is_static ? nullptr : &resolve_component(w, t);
  std::size_t n = f->count(c);
  // An empty list fails here even without a written index, since 0 >= 0.
  if (index >= n)
    throw Failure(t.name + "." + f->name + " holds " + std::to_string(n) + (n == 1 ? " entry" : " entries") +
                  "; index " + std::to_string(index) + " is out of range");
  engine::GameObject* o = f->target(c, index);
  if (!o || o->destroyed()) throw Failure(t.name + "." + std::string(rest) + " holds no object (not set or destroyed)");
  return *o;
}

// Down from `from` along CHILD/CHILD/...: each step a child's name, or its position
// among the children when no child has that name.
engine::GameObject& descend(engine::GameObject& from, std::string_view path) {
  engine::GameObject* at = &from;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    engine::GameObject* next = nullptr;
    // Siblings may share a name; the first live one is kept.
    for (auto& c : at->children())
      if (!c->destroyed() && c->name() == step) next = next ? next : c.get();
    std::size_t index = 0;
    auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
    // The position counts just when no name matched: with a child named "2", the step "2" means
    // that child and not the third one.
    if (!next && ec == std::errc() && end == step.data() + step.size()) {
      if (index >= at->child_count())
        throw Failure(q(at->path()) + " has " + std::to_string(at->child_count()) + " children; child " +
                      std::to_string(index) + " is out of range");
      next = at->child(index);
    }
    if (!next) throw Failure(q(at->path()) + " has no child " + q(step));
    at = next;
  }
  return *at;
}

}  // namespace

const engine::TypeInfo* find_type(std::string_view name) { return engine::Registry::global().find(name); }

std::vector<engine::Component*> components_of_type(const engine::World& w, std::string_view type_name) {
  std::vector<engine::Component*> out;
  w.for_each_object([&](engine::GameObject& o) {
    if (o.destroyed()) return true;
    for (auto& c : o.components()) {
      if (c->destroyed()) continue;
      // typeid gives the object's real class, so is_a can also match types derived from the wanted
      // one. A class that is not in the registry is skipped.
      const engine::TypeInfo* t = engine::Registry::global().find(typeid(*c));
      if (t && t->is_a(type_name)) out.push_back(c.get());
    }
    return true;
  });
  return out;
}

engine::Component& resolve_component(const engine::World& w, const engine::TypeInfo& type) {
  // The type's own instance pointer wins over a search, even if several components are live. A
  // null or destroyed instance falls through to the search.
  if (type.instance)
    if (engine::Component* c = type.instance(); c && !c->destroyed()) return *c;
  auto all = components_of_type(w, type.name);
  // A single live component is accepted even when its object is inactive; activity matters just
  // for choosing among several.
  if (all.size() == 1) return *all.front();
  if (all.empty()) {
    std::string why = type.instance ? " and " + type.name + "." + type.instance_field + " is not set" : std::string();
    throw Failure("no live " + type.name + " component" + why);
  }
  // Copies on hidden panels are common; the one on screen is the one meant.
  std::vector<engine::Component*> active;
  for (auto* c : all)
    if (c->game_object().active_in_hierarchy()) active.push_back(c);
  if (active.size() == 1) return *active.front();
  // The message lists the real candidates: with three copies of which two are active, it names
  // those two. If none is active, it names all of them.
  auto& shown = active.empty() ? all : active;
  throw Failure(type.name + " is ambiguous: " + std::to_string(shown.size()) + " live components (" + paths_of(shown) +
                "); name one as PATH:" + type.name);
}

// Looks at one object alone and ignores the type's instance pointer and whether the object is
// active. Two matches on the same object are an error, as no path could tell them apart.
engine::Component& component_on(const engine::GameObject& o, const engine::TypeInfo& type) {
  std::vector<engine::Component*> found;
  for (auto& c : o.components()) {
    const engine::TypeInfo* t = c->destroyed() ? nullptr : engine::Registry::global().find(typeid(*c));
    if (t && t->is_a(type.name)) found.push_back(c.get());
  }
  if (found.size() == 1) return *found.front();
  if (found.empty()) throw Failure("no " + type.name + " component on " + q(o.path()));
  throw Failure(type.name + " is ambiguous: " + std::to_string(found.size()) + " on " + q(o.path()));
}

engine::GameObject* find_path(const engine::World& w, std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  std::size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Roots may share a name, so a hit is kept as a fallback while the walk looks for one that is
  // active in the hierarchy.
  engine::GameObject* first = nullptr;
  engine::GameObject* first_active = nullptr;
  w.for_each_object([&](engine::GameObject& o) {
    if (o.parent() || o.destroyed() || o.name() != root) return true;
    // The rest of the path must exist under this root for it to count as a hit, so a root with the
    // right name but without that child does not hide a later one.
    engine::GameObject* hit = rest.empty() ? &o : o.find_child(rest);
    if (hit && !first) first = hit;
    if (hit && hit->active_in_hierarchy()) first_active = hit;
    return first_active == nullptr;
  });
  return first_active ? first_active : first;
}

engine::GameObject& resolve_object(const engine::World& w, std::string_view target) {
  if (target.starts_with("tag:")) {
    std::string_view tag = target.substr(4);
    if (engine::GameObject* o = w.find_with_tag(tag)) return *o;
    throw Failure("no active object with tag " + q(tag));
  }
  // The part before the first dot must be a registered type; otherwise the dot is taken as part of
  // an object's name and the target goes on to the path lookup.
  if (std::size_t dot = target.find('.'); dot != std::string_view::npos)
    if (const auto* t = find_type(target.substr(0, dot))) {
      // COMPONENT.FIELD[I]/CHILD/...: the children of the object the field holds.
      std::string_view rest = target.substr(dot + 1);
      std::size_t slash = rest.find('/');
      engine::GameObject& held = referenced_object(w, *t, rest.substr(0, slash));
      return slash == std::string_view::npos ? held : descend(held, rest.substr(slash + 1));
    }
  if (target.find('/') == std::string_view::npos)
    if (const auto* t = find_type(target)) {
      try {
        return resolve_component(w, *t).game_object();
      } catch (const Failure&) {
        // A root object may share its name with a type; only then is the name a path.
        if (engine::GameObject* o = find_path(w, target)) return *o;
        // Rethrows the component's failure, which says whether it was absent or ambiguous, where
        // "no object at" would hide that.
        throw;
      }
    }
  if (engine::GameObject* o = find_path(w, target)) return *o;
  throw Failure("no object at " + q(target));
}

FieldRef resolve_field(const engine::World* world, std::string_view member) {
  MemberSpec m = split_member(member);
  const engine::TypeInfo& t = need_type(m.type);
  const engine::FieldInfo* f = t.field(m.name);
  // A field the type declares itself under the name enabled was found above and takes precedence
  // over the generic flag.
  if (!f && m.name == "enabled") {
    engine::Component& c = component_for(world, m, t);
    if (!dynamic_cast<engine::Behaviour*>(&c)) throw Failure(t.name + " is not a behaviour and has no enabled flag");
    return {&enabled_field(), &c};
  }
  if (!f) throw Failure(t.name + " has no field " + q(m.name) + " (fields: " + names_of_fields(t) + ")");
  // Returning before component_for touches the world is what lets static fields be used before
  // boot.
  if (f->is_static) return {f, nullptr};
  return {f, &component_for(world, m, t)};
}

// Follows the same steps as resolve_field, without the enabled fallback. The component pointer in
// the result is valid while that component lives, so resolve again after frames have run or a
// scene was loaded.
OperationRef resolve_operation(const engine::World* world, std::string_view member) {
  MemberSpec m = split_member(member);
  const engine::TypeInfo& t = need_type(m.type);
  const engine::OperationInfo* op = t.operation(m.name);
  if (!op) throw Failure(t.name + " has no operation " + q(m.name) + " (operations: " + names_of_operations(t) + ")");
  if (op->is_static) return {op, nullptr};
  return {op, &component_for(world, m, t)};
}

}  // namespace app::qa
