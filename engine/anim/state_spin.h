#pragma once
// Turns its object about one of its own axes while an animator plays a state: `turns`
// full turns per pass of the state, at the animator's playback speed. A crank, a fan or
// a wheel that an animator's state says is running. Stopped, it holds its angle.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class StateSpin : public Behaviour {
 public:
  Ref<Animator> animator;
  std::string state;
  Vec3 axis{1, 0, 0};  // local
  float turns = 1;     // per pass of the state

  float angle() const { return angle_; }  // degrees, in [0, 360)

  void awake() override;
  void update() override;

 private:
  Quat rest_;
  float angle_ = 0;
};

}  // namespace engine
