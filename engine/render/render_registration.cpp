/*
 * Registers fields of Camera and MeshRenderer with the global registry; members not listed, such
 * as orthographic or color, get no record here and need their own field call.
 */
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void register_render_types() {
  REGISTER_TYPE(Registry::global(), Camera)
      .field("field_of_view", &Camera::field_of_view)
      .field("depth", &Camera::depth)
      .field("near_clip", &Camera::near_clip)
      .field("far_clip", &Camera::far_clip);
  REGISTER_TYPE(Registry::global(), MeshRenderer).field("size", &MeshRenderer::size).field("material", &MeshRenderer::material);
}

}  // namespace engine
