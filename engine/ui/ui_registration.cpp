#include "engine/engine_types.h"

namespace engine {

void register_ui_types() {}

}  // namespace engine
