#include "game/placements/Reward_Ads.h"

#include <string>

#include "engine/log/console.h"

namespace game {
namespace {

void fire_all(const std::vector<engine::Binding>& bindings) {
  for (const engine::Binding& b : bindings)
    if (std::string error = engine::fire_binding(b); !error.empty()) engine::console().log(error);
}

}  // namespace

void Reward_Ads::OnClick() {
  new_AD_Call* ad = Ad.get();
  if (!ad) return;
  fire_all(OnAsk);
  engine::Ref<Reward_Ads> self(*this);
  ad->ShowVideo_Generic(placements::held_to(*this, [self] {
    if (Reward_Ads* r = self.get()) r->Watch_Now();
  }));
}

void Reward_Ads::Watch_Now() { fire_all(OnReward); }

void Reward_Ads::reflect(engine::TypeBuilder<Reward_Ads>& t) {
  t.field("Ad", &Reward_Ads::Ad).op("OnClick", &Reward_Ads::OnClick).op("Watch_Now", &Reward_Ads::Watch_Now);
}

}  // namespace game
