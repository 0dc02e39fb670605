#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::main(const World& w) {
  Camera* best = nullptr;
  for (Camera* c : w.find_objects_of_type<Camera>())
    if (c->enabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

}  // namespace engine
