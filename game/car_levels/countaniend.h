#pragma once
// The end of the count animation: while the count plays the driving camera is away;
// at its end (`off`) the camera, buttons and canvas come back, the car's lights go off
// and the car is let go. After a skipped intro there is nothing left to wait for.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class countaniend : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  ObjRef rcccam, rcccanvas, rccbtns;

  void start() override;

  void off();

  static void reflect(engine::TypeBuilder<countaniend>& t);
};

}  // namespace game
