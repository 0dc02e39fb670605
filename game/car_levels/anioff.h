#pragma once
// The end of the finish dance: the animation first tells its animator it is ending,
// then brings time back to normal and puts the dancer away.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class anioff : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> ani;
  engine::Ref<engine::GameObject> dance;

  void aniboobend();
  void anioffcall();

  static void reflect(engine::TypeBuilder<anioff>& t);
};

}  // namespace game
