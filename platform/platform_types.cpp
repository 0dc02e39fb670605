/*
 * Fills the global type registry with the platform's types: the folder functions add theirs first,
 * then the remaining types are added directly.
 */
#include "platform/platform_types.h"

#include "engine/reflect/registry.h"
#include "platform/effects/ColorGrading.h"
#include "platform/path/PathAgent.h"
#include "platform/path/SplineMover.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/touch/SwipeGestures.h"
#include "platform/tween/PositionShake.h"

namespace platform {

// Timeline signals look up their receivers' types in this same global registry, so an operation is
// only reachable once its type is registered.
void register_types() {
  engine::Registry& r = engine::Registry::global();
  register_vehicle_types(r);
  register_bicycle_types(r);
  register_character_types(r);
  REGISTER_TYPE(r, TimelinePlayer);
  REGISTER_TYPE(r, PositionShake);
  REGISTER_TYPE(r, SplineMover);
  REGISTER_TYPE(r, SwipeGestures);
  REGISTER_TYPE(r, PathAgent)
      .field("speed", &PathAgent::speed)
      .field("exit_index", &PathAgent::exit_index)
      .field("join_ahead", &PathAgent::join_ahead);
  REGISTER_TYPE(r, ColorGrading);
}

}  // namespace platform
