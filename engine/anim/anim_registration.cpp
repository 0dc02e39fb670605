#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"

namespace engine {

void register_anim_types() {
  TypeBuilder<Animator>(Registry::global().add<Animator>("Animator"))
      .field("speed", &Animator::speed)
      .property(
          "current_state", [](const Animator& a) { return a.current_state(); },
          [](Animator& a, const std::string& s) { a.play(s); });
  TypeBuilder<Animation>(Registry::global().add<Animation>("Animation")).op("play", &Animation::play_by_name);
}

}  // namespace engine
