#pragma once
// The level-start component: where the level starts (read by the car level controller)
// and the bicycle levels' opening cut-scene, which hands over to the rider when it ends.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/timeline/TimelinePlayer.h"

namespace game {

class OnLevelStart : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  ObjRef InitialPoint;
  ObjRef CutScene;
  float SceneTime = 0;
  engine::Ref<platform::TimelinePlayer> PB;
  float newSpeed = 1;

  void on_enable() override;

  void CarOn();
  void CutSceneOff();

  static void reflect(engine::TypeBuilder<OnLevelStart>& t);
};

}  // namespace game
