#pragma once
// An object of a scene: name, tag, layer, active flag, parent and children, a
// transform and components. Objects are created and destroyed through the World.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;
class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Re-parents the object. With keep_world_placement the object stays where it is in
  // the world; otherwise its local placement is kept. nullptr makes it a scene root.
  void set_parent(GameObject* new_parent, bool keep_world_placement = true);
  std::size_t child_count() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // A descendant by a path of names joined by '/', active or not.
  GameObject* find_child(std::string_view path) const;
  bool is_child_of(const GameObject& ancestor) const;
  // Path of names from the scene root, joined by '/'.
  std::string path() const;

  template <class T, class... Args>
  T& add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (c->destroyed()) continue;
      else if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants (active only unless include_inactive).
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get_component<T>()) return t;
    return nullptr;
  }
  // By the type name registered for reflection.
  Component* get_component(std::string_view type_name) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  bool destroyed() const { return destroyed_; }
  // Part of a template's prototype: outside every scene, never awake.
  bool is_prototype() const { return prototype_; }
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

 private:
  friend class World;
  friend class Scene;
  void attach(std::shared_ptr<Component> c);
  // Recomputes active_in_hierarchy_ down the tree and sends the callbacks.
  void refresh_activation();

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // set once the object is placed in a scene
  bool destroyed_ = false;
  bool prototype_ = false;
  bool build_listed_ = false;  // waiting for the end of a World::BuildScope
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_{*this};
};

template <class T>
T* Component::get_component() const {
  return owner_->get_component<T>();
}

}  // namespace engine
