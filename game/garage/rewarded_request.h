#pragma once
// The garage's rewarded request with retry: "LoadReward" cleared, the waiting overlay
// up, the advert asked for after 1 s and once more 6 s later when none was on screen,
// then the overlay down. The reward arrives only through `reward`, called by the ad
// manager on the main loop once the player has earned it.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::garage {

// The delayed calls run on `owner` ("waitAD_now", "waitAD_Later") and die with it.
void request_rewarded(engine::Behaviour& owner, engine::Ref<engine::GameObject> overlay, std::function<void()> reward);

}  // namespace game::garage
