#include "engine/engine_types.h"

namespace engine {

void register_physics_types() {}

}  // namespace engine
