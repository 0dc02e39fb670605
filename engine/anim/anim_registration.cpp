/*
 * Registers the animation types by name in the global registry, so that their fields and
 * operations can be reached through text.
 */
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/limb.h"
#include "engine/anim/state_spin.h"
#include "engine/engine_types.h"
#include "engine/reflect/registry.h"

namespace engine {

void register_anim_types() {
  // Writing current_state goes through play, so naming the state already running does not restart
  // it.
  REGISTER_TYPE(Registry::global(), Animator)
      .field("speed", &Animator::speed)
      .property(
          "current_state", [](const Animator& a) { return a.current_state(); },
          [](Animator& a, const std::string& s) { a.play(s); });
  // Tied to play_by_name, so an empty name starts the first clip.
  REGISTER_TYPE(Registry::global(), Animation).op("play", &Animation::play_by_name);
  // The setter of angle does nothing: the value can be read, and writes to it are ignored.
  REGISTER_TYPE(Registry::global(), StateSpin)
      .field("animator", &StateSpin::animator)
      .field("state", &StateSpin::state)
      .field("axis", &StateSpin::axis)
      .field("turns", &StateSpin::turns)
      .property(
          "angle", [](const StateSpin& s) { return s.angle(); }, [](StateSpin&, float) {});
  REGISTER_TYPE(Registry::global(), Limb)
      .field("target", &Limb::target)
      .field("upper", &Limb::upper)
      .field("lower", &Limb::lower)
      .field("upper_length", &Limb::upper_length)
      .field("lower_length", &Limb::lower_length)
      .field("bend", &Limb::bend);
}

}  // namespace engine
