#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"

namespace engine {

void register_anim_types() {
  REGISTER_TYPE(Registry::global(), Animator)
      .field("speed", &Animator::speed)
      .property(
          "current_state", [](const Animator& a) { return a.current_state(); },
          [](Animator& a, const std::string& s) { a.play(s); });
  REGISTER_TYPE(Registry::global(), Animation).op("play", &Animation::play_by_name);
}

}  // namespace engine
