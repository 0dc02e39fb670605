/*
 * Passes twelve placement types to the reflection registry in a single call. The registry belongs
 * to the caller and is only borrowed here. REGISTER_TYPE takes the class itself, so a type added
 * to this group needs its header included above as well as its own line in the function.
 */
#include "engine/reflect/registry.h"
#include "game/game_types.h"
#include "game/placements/ADsIcon.h"
#include "game/placements/AdsHandler.h"
#include "game/placements/DoubleReward.h"
#include "game/placements/Gameplay_MB.h"
#include "game/placements/GiveRewardvideoAd.h"
#include "game/placements/Load_Reward.h"
#include "game/placements/MediumBannerHandler.h"
#include "game/placements/Mode_Ads.h"
#include "game/placements/ObjectOnOff.h"
#include "game/placements/OnAd.h"
#include "game/placements/Reward_Ads.h"
#include "game/placements/new_AD_Call.h"

namespace game {

void register_placement_types(engine::Registry& r) {
  REGISTER_TYPE(r, new_AD_Call);
  REGISTER_TYPE(r, Load_Reward);
  REGISTER_TYPE(r, Gameplay_MB);
  REGISTER_TYPE(r, MediumBannerHandler);
  REGISTER_TYPE(r, AdsHandler);
  REGISTER_TYPE(r, OnAd);
  REGISTER_TYPE(r, ADsIcon);
  REGISTER_TYPE(r, Mode_Ads);
  REGISTER_TYPE(r, ObjectOnOff);
  REGISTER_TYPE(r, DoubleReward);
  REGISTER_TYPE(r, GiveRewardvideoAd);
  REGISTER_TYPE(r, Reward_Ads);
}

}  // namespace game
