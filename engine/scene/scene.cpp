/*
 * Adds and removes a scene's root objects, keeping the rest in order.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

void Scene::add_root(std::shared_ptr<GameObject> o) { roots_.push_back(std::move(o)); }

std::shared_ptr<GameObject> Scene::remove_root(GameObject* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == o; });
  if (it == roots_.end()) return nullptr;
  // Holds a share across the erase, so the object survives until the caller takes it.
  auto keep = *it;
  roots_.erase(it);
  return keep;
}

}  // namespace engine
