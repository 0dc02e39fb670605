#pragma once
// The rewarded request with retry, the one way the game asks for a rewarded advert:
// "LoadReward" cleared, the waiting overlay up, the advert asked for after 1 s of game
// time and, when none came on screen, loaded and asked for once more 6 s later; then
// the overlay goes down. The reward arrives only through the callback, which the ad
// manager calls on the main loop once the player has earned it.
//
// Every reward is held to the behaviour that asked (see held_to): it is paid at most
// once per request, and never once that behaviour was deactivated or destroyed.
#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::placements {

using RewardCallback = std::function<void()>;

// `pay` wrapped so that it runs at most once, and only while `holder` is alive, active
// and enabled, and has not been deactivated since this call (being active again later
// does not count: the reward belonged to the screen as it was). An empty `pay` stays
// empty.
RewardCallback held_to(const engine::Behaviour& holder, RewardCallback pay);

// Whether `holder` is still as it was when `activations` was read from it.
bool still_asking(const engine::Behaviour* holder, std::uint64_t activations);

struct RewardedRequest {
  engine::Ref<engine::GameObject> overlay;  // the waiting overlay; may be empty
  bool hide_medium_banner = false;          // hide the medium banner before asking
  // The waits as delayed calls of the owner ("waitAD_now", "waitAD_Later"), which keep
  // running while it is inactive, or as its timed routines, which stop with it.
  bool in_routines = false;
};

// Runs the request on `owner`. While `owner` is deactivated (or once it was), no
// advert is asked for any more: one shown then could never pay. The overlay still goes
// down when its time comes.
void request_rewarded(engine::Behaviour& owner, const RewardedRequest& how, RewardCallback reward);

}  // namespace game::placements
