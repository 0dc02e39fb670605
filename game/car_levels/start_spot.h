#pragma once
// The start of a car or bicycle level, which both level controllers share: the vehicle
// shown on "Car Pos", the checkpoint marker on the played level's start point, and the
// heights and hold with which Reset and Resetorg put the vehicle back at their markers.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/template.h"

namespace game::car_run {

// Reset puts the vehicle this far below the checkpoint marker, Resetorg this far above
// the reset marker, and both hold its body still this long (game time).
inline constexpr float kCheckpointDrop = -0.7f;
inline constexpr float kResetLift = 1.0f;
inline constexpr float kReleaseDelay = 0.2f;

void copy_placement(engine::GameObject& to, const engine::GameObject& from);

// Activates `vehicle` at the scene's "Car Pos" and makes it a child of it; moves the
// checkpoint `marker` to the start point of the `played` template's level-start
// component (its InitialPoint), or to "Car Pos" when the level names none. Any of them
// may be missing. Returns "Car Pos", or nullptr when the scene has none.
engine::GameObject* place_at_start(engine::World& w, engine::GameObject* vehicle, engine::GameObject* marker,
                                   const engine::TemplatePtr* played);

}  // namespace game::car_run
