#pragma once
// A component lives on one object and dies with it. Components are created through
// GameObject::add_component and owned by their object.
#include <memory>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  bool destroyed() const { return destroyed_; }
  // The behaviour this component is, without a dynamic_cast on the engine's hot paths.
  virtual Behaviour* as_behaviour() { return nullptr; }

  // Convenience lookups on the same object.
  template <class T>
  T* get_component() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool destroyed_ = false;
};

}  // namespace engine
