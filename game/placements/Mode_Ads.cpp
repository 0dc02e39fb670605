#include "game/placements/Mode_Ads.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {

void Mode_Ads::on_enable() {
  if (world().prefs().get_int(key()) != 0) game_object().set_active(false);
}

void Mode_Ads::OnClick() {
  new_AD_Call* ad = Ad.get();
  if (!ad) return;
  engine::Ref<Mode_Ads> self(*this);
  // The lock pays only while it is the lock that asked: a screen closed meanwhile
  // unlocks nothing.
  ad->ShowVideo_Generic(placements::held_to(*this, [self] {
    if (Mode_Ads* m = self.get()) m->Watch_Now();
  }));
}

void Mode_Ads::Watch_Now() {
  game_object().set_active(false);
  world().prefs().set_int(key(), 1);
}

void Mode_Ads::reflect(engine::TypeBuilder<Mode_Ads>& t) {
  t.field("ModeName", &Mode_Ads::ModeName)
      .field("Ad", &Mode_Ads::Ad)
      .op("OnClick", &Mode_Ads::OnClick)
      .op("Watch_Now", &Mode_Ads::Watch_Now);
}

}  // namespace game
