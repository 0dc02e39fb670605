/*
 * Keeps the object tree consistent: parent links, scene membership and the activation each object
 * inherits from its ancestors. set_active and set_parent both finish in refresh_activation, which
 * settles the flags of the whole subtree before callbacks start. A parent owns its children
 * through children_, while parent_ is a plain pointer back, so the two have to change together.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  refresh_activation();
}

void GameObject::refresh_activation() {
  // Children first pick up the new state; callbacks run afterwards so that a
  // callback sees the whole subtree in its new state.
  std::vector<GameObject*> changed;
  auto mark = [&](auto& self, GameObject& o, bool parent_active) -> void {
    bool v = o.active_self_ && parent_active;
    if (v != o.active_in_hierarchy_) {
      changed.push_back(&o);
      // Behaviours of an inactive object are not looked at by the frame: tell the world
      // they may take part again (even while building, so none is missed).
      for (auto& c : o.components_)
        if (Behaviour* b = c->as_behaviour()) {
          b->object_active_ = v;
          if (v) world_->wake(*b);
        }
    }
    o.active_in_hierarchy_ = v;
    for (auto& c : o.children_) self(self, *c, v);
  };
  // A root takes its scene in place of a parent, so an object outside every scene stays inactive
  // whatever its own flag.
  mark(mark, *this, parent_ ? parent_->active_in_hierarchy_ : scene_ != nullptr);
  if (changed.empty() || world_->building()) return;
  // Keep the objects alive while callbacks run: a callback may destroy them.
  std::vector<std::shared_ptr<GameObject>> keep;
  keep.reserve(changed.size());
  for (GameObject* o : changed) keep.push_back(o->shared_from_this());
  for (auto& o : keep) {
    if (o->destroyed_) continue;
    // Indexed, with the size read again each time, since a callback that adds a component can move
    // the vector.
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (Behaviour* b = o->components_[i]->as_behaviour()) world_->sync_behaviour(*b);
  }
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world_placement) {
  if (new_parent == parent_ || new_parent == this) return;
  if (new_parent && new_parent->is_child_of(*this)) return;  // would make a loop
  // Read before parent_ changes, as world values are worked out through the parent chain.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scl = transform_.lossy_scale();

  // Holds the object while it is in neither list; the entry erased below may be its last owner.
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
    if (it != sib.end()) {
      self = *it;
      sib.erase(it);
    }
  } else if (scene_) {
    self = scene_->remove_root(this);
  }
  if (!self) self = shared_from_this();

  parent_ = new_parent;
  // Without this, an object that keeps its local placement could still read back world values from
  // the old parent.
  transform_.moved();
  world_->note_reparent();
  if (new_parent) {
    new_parent->children_.push_back(self);
    if (new_parent->scene_ != scene_) {
      Scene* s = new_parent->scene_;
      auto set_scene = [&](auto& rec, GameObject& o) -> void {
        o.scene_ = s;
        for (auto& c : o.children_) rec(rec, *c);
      };
      set_scene(set_scene, *this);
    }
  } else {
    Scene* s = scene_ ? scene_ : nullptr;
    if (s) s->add_root(self);
  }
  if (keep_world_placement) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
    // World scale 6 under a parent of scale 2 becomes local 3; where the parent's scale is 0 the
    // world value is taken as it is.
    Vec3 ps = new_parent ? new_parent->transform_.lossy_scale() : Vec3::one();
    auto d = [](float a, float b) { return b == 0.f ? a : a / b; };
    transform_.set_local_scale({d(scl.x, ps.x), d(scl.y, ps.y), d(scl.z, ps.z)});
  }
  // Comes last so that callbacks find the new parent, scene and placement.
  refresh_activation();
}

// For "arm/hand" the first pass finds arm and leaves "hand", and the second ends the path. Only
// the first live child of a name is followed, without going back to a namesake; an empty path
// gives nullptr.
GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::is_child_of(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

Component* GameObject::get_component(std::string_view type_name) const {
  for (auto& c : components_) {
    if (c->destroyed()) continue;
    // Climbs from the component's own type through its registered bases, so a base's name finds a
    // derived component too.
    const TypeInfo* t = Registry::global().find(typeid(*c));
    for (; t; t = t->base)
      if (t->name == type_name) return c.get();
  }
  return nullptr;
}

void GameObject::attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  // Set before registering, so the world receives a behaviour that already has its owner and
  // active state.
  if (Behaviour* b = c->as_behaviour()) b->object_active_ = active_in_hierarchy_;
  components_.push_back(c);
  world_->register_component(*c);
}

}  // namespace engine
