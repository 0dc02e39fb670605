#include "game/garage/rewarded_request.h"

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"

namespace game::garage {
namespace {

void show(const std::function<void()>& reward) {
  // Without the ad manager (a scene opened on its own) nothing is shown: "LoadReward"
  // stays 0 and the request runs its course with no reward, as with no fill.
  if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowRewardedVideo(reward);
}

void hide(const engine::Ref<engine::GameObject>& overlay) {
  if (engine::GameObject* o = overlay.get()) o->set_active(false);
}

}  // namespace

void request_rewarded(engine::Behaviour& owner, engine::Ref<engine::GameObject> overlay, std::function<void()> reward) {
  engine::PrefsStore& prefs = owner.world().prefs();
  prefs.set_int("LoadReward", 0);
  if (engine::GameObject* o = overlay.get()) o->set_active(true);
  engine::Ref<engine::Behaviour> self(owner);
  owner.invoke("waitAD_now", 1.f, [self, overlay, reward] {
    engine::Behaviour* b = self.get();
    if (!b) return;
    show(reward);
    if (b->world().prefs().get_int("LoadReward") != 0) return hide(overlay);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->LoadRewardedVideo();
    b->invoke("waitAD_Later", 6.f, [overlay, reward] {
      show(reward);
      hide(overlay);
    });
  });
}

}  // namespace game::garage
