/*
 * Shares ownership of a scene's root objects. Anyone may read the list, but adding and removing
 * are private, so that World and GameObject alone change it.
 */
#pragma once
// A loaded scene: its name, build index and root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A declaration is enough, since shared_ptr can hold an incomplete type here.
class GameObject;

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class World;
  friend class GameObject;
  void add_root(std::shared_ptr<GameObject> o);
  std::shared_ptr<GameObject> remove_root(GameObject* o);

  std::string name_;
  int build_index_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
