#pragma once
// A cut-scene the player may skip: the skip button shows up after 8 s; skipping (or the
// cut-scene's own end) hides both and brings the level's music back.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Cut_Scene_Control : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  ObjRef CutScene, Skip;

  void on_enable() override;

  void End_CS();
  void GPSound();

  static void reflect(engine::TypeBuilder<Cut_Scene_Control>& t);
};

}  // namespace game
