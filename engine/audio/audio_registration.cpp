#include "engine/engine_types.h"

namespace engine {

void register_audio_types() {}

}  // namespace engine
