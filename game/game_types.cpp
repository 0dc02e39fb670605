/*
 * Fills the global type registry with the game's component classes. Four groups, for the shell,
 * scene behaviours, analytics and ads, are registered by helpers private to this source; nine more
 * come from the subsystem functions declared in the header. register_types is the single entry
 * point that runs them all, with the platform's own types first. The same registry object is
 * passed to every group.
 */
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
#include "platform/platform_types.h"

namespace game {
namespace {

// A new class in one of these groups needs its header included above and a line in the matching
// helper; register_types itself then stays unchanged.
void register_shell_types(engine::Registry& r) {
  REGISTER_TYPE(r, Loading);
  REGISTER_TYPE(r, LoadingGP);
  REGISTER_TYPE(r, LoadingTN);
  REGISTER_TYPE(r, Loading_Bar);
  REGISTER_TYPE(r, Loading_Exit);
  REGISTER_TYPE(r, onenableloading);
  // The class name is spelled this way throughout, and scene data finds types by their exact
  // names, so a respelling here would have to be made in the data too.
  REGISTER_TYPE(r, OrientaionSetter);
  REGISTER_TYPE(r, Constantss);
}

void register_scene_behaviour_types(engine::Registry& r) {
  REGISTER_TYPE(r, Destroy);
  REGISTER_TYPE(r, DestroyEmoji);
  REGISTER_TYPE(r, DestroyObjectDelay);
  REGISTER_TYPE(r, DestroyObject);
  REGISTER_TYPE(r, HideObject);
  REGISTER_TYPE(r, OffObjects);
  REGISTER_TYPE(r, OffPanel);
  REGISTER_TYPE(r, ParentNull);
  REGISTER_TYPE(r, LookAtObject);
  REGISTER_TYPE(r, SG_10FanRotate);
  REGISTER_TYPE(r, SetFree);
}

void register_analytics_types(engine::Registry& r) {
  REGISTER_TYPE(r, AnalyticsGate);
  REGISTER_TYPE(r, FirebaseHandler);
  REGISTER_TYPE(r, KVT_FirebaseHandler);
}

// The interface before the manager: the manager's registration names it as its base.
void register_ads_types(engine::Registry& r) {
  REGISTER_TYPE(r, MediationHandler);
  REGISTER_TYPE(r, AdmobAdsManager);
  REGISTER_TYPE(r, KVT_AdIDs);
  REGISTER_TYPE(r, AdmobGA_Helper);
  REGISTER_TYPE(r, Logging);
}

}  // namespace

void register_types() {
  // The platform call takes no registry argument, unlike the game's groups, which are handed the
  // global one fetched on the next line.
  platform::register_types();
  engine::Registry& r = engine::Registry::global();
  register_shell_types(r);
  register_scene_behaviour_types(r);
  register_analytics_types(r);
  register_ads_types(r);
  // A new subsystem needs its function declared in the header and a call in this list; without the
  // call its types stay unregistered.
  register_car_level_types(r);
  register_bicycle_level_types(r);
  register_parking_jam_types(r);
  register_menu_types(r);
  register_settings_types(r);
  register_reward_types(r);
  register_profile_types(r);
  register_garage_types(r);
  register_placement_types(r);
}

}  // namespace game
