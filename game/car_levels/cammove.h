#pragma once
// A scripted camera: it drives itself along its own axes while a direction flag is set,
// and when it has a target it trails behind it, easing its yaw and height.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class cammove : public engine::Behaviour {
 public:
  bool forward = false, back = false, left = false, right = false, up = false, down = false;
  float speed = 0;
  engine::Ref<engine::GameObject> target;
  float distance = 6;
  float height = 6;
  float heightDamping = 2;
  float rotationDamping = 3;

  void update() override;
  void late_update() override;

  engine::Routine View_Change();

  static void reflect(engine::TypeBuilder<cammove>& t);
};

}  // namespace game
