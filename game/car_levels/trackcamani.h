#pragma once
// The three-camera intro: cam3, cam2 and cam1 take turns every 2 s over the track with
// the level set's caption, then the intro hides itself. A skip ends it at once and hands
// the controls back through the level controller.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class trackcamani : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  static inline engine::Ref<trackcamani> inst;

  ObjRef cam3, cam2, cam1;
  int i = 0;
  ObjRef panelnew, deadlytracktxt, stuntracetracktxt, rccam;

  void start() override;

  void set();
  void cams();
  void aniend();

  static void reflect(engine::TypeBuilder<trackcamani>& t);
};

}  // namespace game
