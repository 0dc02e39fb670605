#include "engine/engine_types.h"

namespace engine {

void register_anim_types() {}

}  // namespace engine
