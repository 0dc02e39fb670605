#pragma once
// Lets go of the first child of Parent when shown: the child's body loses every lock
// and the child leaves Parent, free to fall and tumble on its own.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class SetFree : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Parent;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<SetFree>& t);
};

}  // namespace game
