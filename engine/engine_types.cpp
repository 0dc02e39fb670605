/*
 * Runs the subsystem registrations once per process, on the first call, guarded by a local static.
 */
#include "engine/engine_types.h"

namespace engine {

void register_engine_types() {
  static const bool done = [] {
    register_ui_types();
    register_audio_types();
    register_anim_types();
    register_physics_types();
    register_render_types();
    return true;
  }();
  (void)done;
}

}  // namespace engine
