#pragma once
// The looks of a catalogue car, shared by the garage's display cars and the car levels'
// models, so a car looks the same on its stand and on the track.
#include "content/levels/car_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace content::scenes {

struct CarLooks {
  engine::MeshRenderer* body = nullptr;  // wears the paint
  engine::GameObject* cabin = nullptr;
};

// "Body" and "Cabin" under `car`, resting on the ground of the car's own origin.
CarLooks add_car_body(engine::World& w, engine::GameObject& car, const cars::CarInfo& info);

}  // namespace content::scenes
