#include "game/game_types.h"

#include "engine/reflect/registry.h"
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

}  // namespace

void register_types() {
  engine::Registry& r = engine::Registry::global();
  register_shell_types(r);
  register_scene_behaviour_types(r);
}

}  // namespace game
