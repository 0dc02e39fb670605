/*
 * Adds a new mesh renderer to an object on each call, fills it from the arguments and returns it
 * for further changes.
 */
#include "content/scenes/look_parts.h"

namespace content::scenes {

engine::MeshRenderer& look(engine::GameObject& o, engine::Primitive shape, engine::Vec3 size, engine::Color color,
                           const char* material, engine::Vec3 offset) {
  auto& r = o.add_component<engine::MeshRenderer>();
  r.shape = shape;
  r.size = size;
  r.color = color;
  r.material = material;
  r.offset = offset;
  return r;
}

}  // namespace content::scenes
