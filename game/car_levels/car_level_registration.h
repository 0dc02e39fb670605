#pragma once
// The car levels register their types in groups, called by
// register_car_level_types: the level run, the track's components, the outcome and
// the start sequence. The platform's pieces register themselves (platform_types.h).
#include "engine/reflect/registry.h"

namespace game {

// The components on the track and the car: pick-ups, zones, air control and boosts.
void register_track_types(engine::Registry& r);
// The level's outcome: the score component (completion, result panel, count-up).
void register_score_types(engine::Registry& r);
// The fail component: lives, fail zones, fail panel and revive.
void register_fail_types(engine::Registry& r);
// The start sequence and the cinematic cameras.
void register_intro_types(engine::Registry& r);

}  // namespace game
