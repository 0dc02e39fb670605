/*
 * Slow counts must come in a row: a fast or undrawn one, or a toggle, starts over.
 */
#include "app/view/shadow_guard.h"

namespace app::view {

bool ShadowGuard::count(double fps, bool drawn) {
  if (!on_ || !drawn || fps >= kSlowFps) {
    slow_ = 0;
    return false;
  }
  if (++slow_ < kSlowCounts) return false;
  on_ = false;
  slow_ = 0;
  return true;
}

void ShadowGuard::toggle() {
  on_ = !on_;
  slow_ = 0;
}

}  // namespace app::view
