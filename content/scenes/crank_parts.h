#pragma once
// The pedals of a bicycle model, shared by the menu's demonstration bicycle and the
// riders of the bicycle levels: a "Crank" object whose animator pedals while its bool
// "IsMoving" is set (the rider component's CrankAnim), with the pedals' look.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content::scenes {

engine::Animator& add_crank(engine::World& w, engine::GameObject& bike, engine::Vec3 at);

}  // namespace content::scenes
