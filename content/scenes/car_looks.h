#pragma once
// The looks of a catalogue car, shared by the garage's display cars and the car levels'
// models, so a car looks the same on its stand and on the track.
#include <vector>

#include "content/levels/car_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/prefs_store.h"

namespace content::scenes {

struct CarLooks {
  engine::MeshRenderer* body = nullptr;  // wears the paint
  engine::GameObject* cabin = nullptr;
};

// "Body" and "Cabin" under `car`, resting on the ground of the car's own origin.
CarLooks add_car_body(engine::World& w, engine::GameObject& car, const cars::CarInfo& info);

// The garage's items, the same for every car: 13 paints, 12 rim sets, 8 spoilers.
inline constexpr int kPaints = 13, kRimSets = 12, kSpoilers = 8;
const std::vector<engine::Color>& paint_palette();
// The colour of rim set i and of spoiler i, as their item buttons show them.
engine::Color rim_colour(int i);
engine::Color spoiler_colour(int i);

// Dresses `body` in the paint saved for car `index` ("CarPaint_" + index); a car never
// painted keeps its catalogue colour.
void wear_saved_paint(const engine::PrefsStore& prefs, engine::MeshRenderer& body, int index);

// The rim sets ("Rims0" ...) over the four wheels, whose centres sit `wheel_y` above the
// car's origin, and the spoilers ("Spoiler0" ...) on the boot, with the components that
// show the stored or previewed ones (rims_on, spolier_on) for car `index`.
void add_car_parts(engine::World& w, engine::GameObject& car, const cars::CarInfo& info, int index, float wheel_y);

}  // namespace content::scenes
