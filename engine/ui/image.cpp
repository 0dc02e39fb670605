/*
 * Resizes an image to its sprite's native size, keeping its position.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::set_native_size() {
  LayoutRect r = rect();
  r.width = native_width;
  r.height = native_height;
  set_rect(r);
}

}  // namespace engine
