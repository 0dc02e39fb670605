#pragma once
// The bicycle model, shared by the menu's demonstration bicycle and the riders of the
// bicycle levels: its frame and wheels, and its pedals, a "Crank" object whose animator pedals while its bool
// "IsMoving" is set (the rider component's CrankAnim). The crank arms and pedals turn
// with the animator's "Pedal" state, one turn per pass at its playback speed; the
// rider's legs reach down to the pedals and so pedal with them.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace content::scenes {

struct Crank {
  engine::Animator* animator = nullptr;
  engine::GameObject* left_pedal = nullptr;
  engine::GameObject* right_pedal = nullptr;
};

Crank add_crank(engine::World& w, engine::GameObject& bike, engine::Vec3 at);

// The frame's tubes between the axles, the crank, the saddle and the bars, with the
// saddle, the bars and two disc wheels of `wheel_radius` standing along the bicycle
// (its z axis), the crank axle between them.
void add_bicycle_frame(engine::World& w, engine::GameObject& bike, engine::Color paint, float wheel_radius);

// Two legs from hips at `hip` (the middle between them, in `rider`'s space) to the
// crank's pedals, bending at the knees toward the bars.
void add_pedalling_legs(engine::World& w, engine::GameObject& rider, engine::Vec3 hip, const Crank& crank,
                        engine::Color trousers);

}  // namespace content::scenes
