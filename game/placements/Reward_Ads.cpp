/*
 * Wraps a rewarded advert between two lists of scene bindings, with new_AD_Call making the
 * request.
 */
#include "game/placements/Reward_Ads.h"

#include <string>


namespace game {
void Reward_Ads::OnClick() {
  new_AD_Call* ad = Ad.get();
  // Without a placement nothing runs, not even OnAsk, so a countdown is not stopped for an advert
  // that cannot be requested.
  if (!ad) return;
  engine::fire_bindings(OnAsk, game_object().name() + ": ");
  engine::Ref<Reward_Ads> self(*this);
  ad->ShowVideo_Generic(placements::held_to(*this, [self] {
    if (Reward_Ads* r = self.get()) r->Watch_Now();
  }));
}

void Reward_Ads::Watch_Now() { engine::fire_bindings(OnReward, game_object().name() + ": "); }

void Reward_Ads::reflect(engine::TypeBuilder<Reward_Ads>& t) {
  t.field("Ad", &Reward_Ads::Ad).op("OnClick", &Reward_Ads::OnClick).op("Watch_Now", &Reward_Ads::Watch_Now);
}

}  // namespace game
