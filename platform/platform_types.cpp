#include "platform/platform_types.h"

#include "engine/reflect/registry.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/tween/PositionShake.h"

namespace platform {

void register_types() {
  engine::Registry& r = engine::Registry::global();
  register_vehicle_types(r);
  register_bicycle_types(r);
  register_character_types(r);
  REGISTER_TYPE(r, TimelinePlayer);
  REGISTER_TYPE(r, PositionShake);
}

}  // namespace platform
