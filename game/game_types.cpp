#include "game/game_types.h"

#include "engine/reflect/registry.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/AnalyticsGate.h"
#include "game/ads/FirebaseHandler.h"
#include "game/ads/KVT_AdIDs.h"
#include "game/ads/KVT_FirebaseHandler.h"
#include "game/ads/Logging.h"
#include "game/ads/MediationHandler.h"
#include "game/scene_behaviours/Destroy.h"
#include "game/scene_behaviours/DestroyEmoji.h"
#include "game/scene_behaviours/DestroyObject.h"
#include "game/scene_behaviours/DestroyObjectDelay.h"
#include "game/scene_behaviours/HideObject.h"
#include "game/scene_behaviours/LookAtObject.h"
#include "game/scene_behaviours/OffObjects.h"
#include "game/scene_behaviours/OffPanel.h"
#include "game/scene_behaviours/ParentNull.h"
#include "game/scene_behaviours/SG_10FanRotate.h"
#include "game/scene_behaviours/SetFree.h"
#include "game/shell/Constantss.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingGP.h"
#include "game/shell/LoadingTN.h"
#include "game/shell/Loading_Bar.h"
#include "game/shell/Loading_Exit.h"
#include "game/shell/OrientaionSetter.h"
#include "game/shell/onenableloading.h"

namespace game {
namespace {

void register_shell_types(engine::Registry& r) {
  r.add<Loading>("Loading");
  r.add<LoadingGP>("LoadingGP");
  r.add<LoadingTN>("LoadingTN");
  r.add<Loading_Bar>("Loading_Bar");
  r.add<Loading_Exit>("Loading_Exit");
  r.add<onenableloading>("onenableloading");
  r.add<OrientaionSetter>("OrientaionSetter");
  r.add<Constantss>("Constantss");
}

void register_scene_behaviour_types(engine::Registry& r) {
  r.add<Destroy>("Destroy");
  r.add<DestroyEmoji>("DestroyEmoji");
  r.add<DestroyObjectDelay>("DestroyObjectDelay");
  r.add<DestroyObject>("DestroyObject");
  r.add<HideObject>("HideObject");
  r.add<OffObjects>("OffObjects");
  r.add<OffPanel>("OffPanel");
  r.add<ParentNull>("ParentNull");
  r.add<LookAtObject>("LookAtObject");
  r.add<SG_10FanRotate>("SG_10FanRotate");
  r.add<SetFree>("SetFree");
}

void register_analytics_types(engine::Registry& r) {
  r.add<AnalyticsGate>("AnalyticsGate");
  r.add<FirebaseHandler>("FirebaseHandler");
  r.add<KVT_FirebaseHandler>("KVT_FirebaseHandler");
}

// The interface before the manager: the manager's registration names it as its base.
void register_ads_types(engine::Registry& r) {
  r.add<MediationHandler>("MediationHandler");
  r.add<AdmobAdsManager>("AdmobAdsManager");
  r.add<KVT_AdIDs>("KVT_AdIDs");
  r.add<AdmobGA_Helper>("AdmobGA_Helper");
  r.add<Logging>("Logging");
}

}  // namespace

void register_types() {
  engine::Registry& r = engine::Registry::global();
  register_shell_types(r);
  register_scene_behaviour_types(r);
  register_analytics_types(r);
  register_ads_types(r);
  register_car_level_types(r);
  register_bicycle_level_types(r);
  register_menu_types(r);
  register_settings_types(r);
  register_reward_types(r);
  register_profile_types(r);
  register_parking_jam_types(r);
}

}  // namespace game
