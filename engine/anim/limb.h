#pragma once
// A two-part limb reaching from its object (the hip or the shoulder) to a target that
// moves (a pedal, a handle bar): after every frame's updates it bends at the joint
// between its two parts, toward `bend`, so the end of the lower part sits on the target.
// Each part is an object whose look lies along its own z axis, centred; the limb places
// and turns them. A target out of reach gets the limb stretched toward it.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"

namespace engine {

class Limb : public Behaviour {
 public:
  Ref<GameObject> target;
  Ref<GameObject> upper, lower;
  float upper_length = 0.5f, lower_length = 0.5f;
  Vec3 bend{0, 0, 1};  // the way the joint points, in the limb's own space

  // Where the joint was put last.
  Vec3 joint() const { return joint_; }

  void late_update() override;

 private:
  Vec3 joint_;
};

}  // namespace engine
