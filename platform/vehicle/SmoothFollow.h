#pragma once
// A plain follow camera: it keeps `distance` behind and `height` above its target,
// easing its heading with rotationDamping and its height with heightDamping (per
// second; <= 0 snaps), and looks at the target. Follows in the late update.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace platform {

class SmoothFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float distance = 10;
  float height = 5;
  float rotationDamping = 3;
  float heightDamping = 2;

  void late_update() override;
  void snap();

 private:
  void place(float blend_heading, float blend_height);
};

}  // namespace platform
