#pragma once
// The look of a scene or level object: a primitive mesh of a size, colour and material.
#include "engine/core/game_object.h"
#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"

namespace content::scenes {

engine::MeshRenderer& look(engine::GameObject& o, engine::Primitive shape, engine::Vec3 size, engine::Color color,
                           const char* material = "", engine::Vec3 offset = {});

}  // namespace content::scenes
