#include "game/placements/rewarded_request.h"

#include <memory>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/ads/AdmobAdsManager.h"

namespace game::placements {
namespace {

constexpr float kFirstWait = 1.f;   // game seconds from the tap to the first show
constexpr float kSecondWait = 6.f;  // game seconds from the load to the second show

void hide(const engine::Ref<engine::GameObject>& overlay) {
  if (engine::GameObject* o = overlay.get()) o->set_active(false);
}

// Everything one request carries from step to step.
struct Attempt {
  engine::Ref<engine::Behaviour> owner;
  std::uint64_t activations = 0;
  engine::Ref<engine::GameObject> overlay;
  RewardCallback reward;

  bool owner_asking() const { return still_asking(owner.get(), activations); }

  // The show; true when an advert is on screen. Without the ad manager (a scene opened
  // on its own) nothing is shown: "LoadReward" stays 0, as with no fill.
  bool show() const {
    engine::Behaviour* b = owner.get();
    if (!b || !owner_asking()) return false;
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowRewardedVideo(reward);
    return b->world().prefs().get_int("LoadReward") != 0;
  }
  void load() const {
    if (!owner_asking()) return;
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->LoadRewardedVideo();
  }
};

engine::Routine waitAD_LGeneric(Attempt a) {
  co_await engine::wait_seconds(kSecondWait);
  a.show();
  hide(a.overlay);
}

engine::Routine waitAD(Attempt a) {
  co_await engine::wait_seconds(kFirstWait);
  if (a.show()) {
    hide(a.overlay);
    co_return;
  }
  a.load();
  if (engine::Behaviour* b = a.owner.get()) b->start_routine(waitAD_LGeneric(std::move(a)));
}

}  // namespace

bool still_asking(const engine::Behaviour* holder, std::uint64_t activations) {
  return holder && holder->is_active_and_enabled() && holder->activations() == activations;
}

RewardCallback held_to(const engine::Behaviour& holder, RewardCallback pay) {
  if (!pay) return nullptr;
  // A Ref needs a mutable target only to be made; it is read through get() alone.
  engine::Ref<engine::Behaviour> who(const_cast<engine::Behaviour&>(holder));
  const std::uint64_t activations = holder.activations();
  auto paid = std::make_shared<bool>(false);
  return [who, activations, paid, pay = std::move(pay)] {
    if (*paid || !still_asking(who.get(), activations)) return;
    *paid = true;
    pay();
  };
}

void request_rewarded(engine::Behaviour& owner, const RewardedRequest& how, RewardCallback reward) {
  if (how.hide_medium_banner)
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->hideMediumBanner();
  owner.world().prefs().set_int("LoadReward", 0);
  if (engine::GameObject* o = how.overlay.get()) o->set_active(true);
  Attempt a{engine::Ref<engine::Behaviour>(owner), owner.activations(), how.overlay,
            held_to(owner, std::move(reward))};
  if (how.in_routines) {
    owner.start_routine(waitAD(std::move(a)));
    return;
  }
  owner.invoke("waitAD_now", kFirstWait, [a] {
    if (a.show()) return hide(a.overlay);
    a.load();
    engine::Behaviour* b = a.owner.get();
    if (!b) return;
    b->invoke("waitAD_Later", kSecondWait, [a] {
      a.show();
      hide(a.overlay);
    });
  });
}

}  // namespace game::placements
