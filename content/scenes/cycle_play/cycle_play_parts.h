#pragma once
// "GamePlay" as a bicycle level: built instead of the car level's world when the
// player chose the bicycle (stored "cyclemode" 1) for the stunt set. The parts fill the
// fields of the bicycle level controller that name their objects.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/bicycle_levels/CicleGameManager.h"

namespace content::scenes::cycle_play {

// Where the rider starts, facing +z: just above the road, so it settles on its wheels.
inline constexpr engine::Vec3 kRiderStart{0, 0.3f, 0};
// How many lives a rider starts a level with; a heart raises them.
inline constexpr int kStartLives = 2;

// The level holder with the bicycle level templates, "Car Pos", the checkpoint and reset
// markers, the follow camera and the cut-scene camera, and the background sounds.
void add_cycle_world(engine::World& w, engine::GameObject& root, game::CicleGameManager& m);
// One rider per catalogue car under "Cycles", all hidden; "MNum" picks the one shown.
void add_riders(engine::World& w, engine::GameObject& root, game::CicleGameManager& m);
// The canvas: riding controls and display, pause, completion and fail panels.
void add_cycle_canvas(engine::World& w, engine::GameObject& root, game::CicleGameManager& m);
// The riding buttons of the canvas go to each rider's bicycle.
void bind_riding_buttons(game::CicleGameManager& m);

}  // namespace content::scenes::cycle_play
