// The object tree: creating objects, building templates, keeping objects across scene
// loads, asking for destruction, and the finds.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Visits a parent before its children. go_on is shared by reference through the recursion, so a
// visitor's false deep in the tree ends the outer loops too.
template <class F>
void for_each_in(const std::vector<std::shared_ptr<GameObject>>& roots, bool active_only, F& visit, bool& go_on) {
  for (std::size_t i = 0; i < roots.size() && go_on; ++i) {
    GameObject& o = *roots[i];
    // Skips the whole subtree, since nothing below an inactive object is active in the hierarchy.
    if (active_only && !o.active_in_hierarchy()) continue;
    if (!visit(o)) {
      go_on = false;
      return;
    }
    for_each_in(o.children(), active_only, visit, go_on);
  }
}

}  // namespace

Scene& World::target_scene() { return building_scene_ ? *building_scene_ : *active_scene_; }

// The parent or the scene owns the new object; the caller only gets a reference. A child takes its
// parent's scene and prototype mark, which keeps everything built under a prototype off the
// roster.
GameObject& World::create_object(std::string name, GameObject* parent) {
  auto o = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    o->parent_ = parent;
    o->scene_ = parent->scene_;
    o->prototype_ = parent->prototype_;
    parent->children_.push_back(o);
  } else {
    Scene& s = target_scene();
    o->scene_ = &s;
    s.add_root(o);
  }
  // Needs the parent link set above. BuildScope's end relies on this result and doesn't work it
  // out again.
  o->refresh_activation();
  if (building()) list_for_build(*o);
  return *o;
}

void World::list_for_build(GameObject& o) {
  if (o.build_listed_) return;
  o.build_listed_ = true;
  // A weak reference, so an object dropped before the build ends isn't kept alive by the list.
  built_objects_.push_back(o.weak_from_this());
}

World::BuildScope::BuildScope(World& w) : w_(w) { ++w_.build_depth_; }

World::BuildScope::~BuildScope() {
  // Only the outermost scope delivers callbacks. switch_scene opens one (depth 1) and an
  // instantiate in the scene's builder makes it 2; when that ends the depth is 1 again, so its
  // objects wait for the rest of the scene.
  if (--w_.build_depth_ > 0) return;
  // Each object is listed once, in the order it was first built or given a behaviour;
  // its activation is already right (set as it was placed), only the callbacks waited.
  auto objects = std::move(w_.built_objects_);
  w_.built_objects_.clear();
  // A callback below may build again; what it touches is listed anew for its own scope.
  for (auto& weak : objects)
    if (auto o = weak.lock()) o->build_listed_ = false;
  for (auto& weak : objects) {
    auto o = weak.lock();
    if (!o || o->destroyed_) continue;
    // Indexed because awake may add components. One that was already synced when it was added is
    // met again here, but its flags keep its callbacks from repeating.
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (Behaviour* b = o->components_[i]->as_behaviour()) w_.sync_behaviour(*b);
  }
}

// With game time at 10 and a delay of 2.5, due is 12.5: the first frame to reach it moves the
// object to destroy_queue_, and it goes at that frame's end. A zero or negative delay means the
// end of the current frame. Queuing an object twice is harmless, as retire_tree skips destroyed
// ones.
void World::destroy(GameObject& obj, float delay) {
  if (obj.destroyed_) return;
  if (delay > 0)
    delayed_destroys_.push_back({obj.weak_from_this(), time_.time() + delay});
  else
    destroy_queue_.push_back(obj.shared_from_this());
}

void World::destroy(Component& c) {
  if (c.destroyed_) return;
  component_destroy_queue_.push_back(c.shared_from_this());
}

void World::dont_destroy_on_load(GameObject& obj) {
  // Only roots belong to a scene's list, so asking for a child keeps its whole tree, from the
  // topmost parent down.
  GameObject* root = &obj;
  while (root->parent_) root = root->parent_;
  if (!root->scene_ || root->scene_ == persistent_scene_.get()) return;
  // keep owns the tree while it is in neither scene's list.
  auto keep = root->scene_->remove_root(root);
  if (!keep) return;
  persistent_scene_->add_root(keep);
  auto set_scene = [&](auto& rec, GameObject& o) -> void {
    o.scene_ = persistent_scene_.get();
    for (auto& c : o.children_) rec(rec, *c);
  };
  set_scene(set_scene, *root);
}

// The scope closes as this returns, so unless an outer scope is open, active behaviours have had
// awake before the caller gets the reference. A caller that must set fields first needs its own
// BuildScope around the call.
GameObject& World::instantiate(const Template& t, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create_object(t.name(), parent);
  t.build_into(root);
  return root;
}

GameObject& World::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create_object(t.name(), parent);
  t.build_into(root);
  // After build_into, so it overrides the placement the template gave the root, and before the
  // scope ends, so awake sees the final position.
  root.transform().set_position_and_rotation(position, rotation);
  return root;
}

GameObject& World::inspect(const Template& t) {
  for (auto& [id, proto] : prototypes_)
    if (id == t.id()) return *proto;
  auto proto = std::make_shared<GameObject>(*this, t.name());
  // Set before building, because create_object copies the mark to children as they are made. The
  // prototype has no scene, so the finds don't reach it.
  proto->prototype_ = true;
  {
    BuildScope scope(*this);
    t.build_into(*proto);
  }
  // The vector may grow without moving the objects, so earlier references stay good until
  // switch_scene clears the list.
  prototypes_.emplace_back(t.id(), proto);
  return *proto;
}

// ---- finds -------------------------------------------------------------------

void World::for_each_active_object(const std::function<bool(GameObject&)>& visit) const {
  bool go_on = true;
  // A stop in the active scene leaves go_on false, so the kept objects aren't visited either.
  for_each_in(active_scene_->roots(), true, visit, go_on);
  for_each_in(persistent_scene_->roots(), true, visit, go_on);
}

void World::for_each_object(const std::function<bool(GameObject&)>& visit) const {
  bool go_on = true;
  for_each_in(active_scene_->roots(), false, visit, go_on);
  for_each_in(persistent_scene_->roots(), false, visit, go_on);
}

GameObject* World::find(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    // "/Canvas/Panel" becomes root "Canvas" with rest "Panel". "/Canvas" has no slash left, so
    // rest is empty and the root itself is the answer: a leading slash limits a plain name to
    // roots.
    if (name.front() == '/') name.remove_prefix(1);
    std::size_t slash = name.find('/');
    std::string_view root_name = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    for (auto* s : {active_scene_.get(), persistent_scene_.get()})
      for (auto& r : s->roots()) {
        if (r->name() != root_name || !r->active_in_hierarchy()) continue;
        GameObject* o = rest.empty() ? r.get() : r->find_child(rest);
        // A miss under one root goes on to the next, as several roots may share a name.
        if (o && o->active_in_hierarchy()) return o;
      }
    return nullptr;
  }
  GameObject* found = nullptr;
  for_each_active_object([&](GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  GameObject* found = nullptr;
  for_each_active_object([&](GameObject& o) {
    if (o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for_each_active_object([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

}  // namespace engine
