/*
 * Copies the finished back buffer out of OpenGL, turns it the right way up for the PNG writer, and
 * picks numbered file names for the results.
 */
#include "app/window/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/view/png_image.h"
#include "app/window/gl.h"

namespace app::window {

std::vector<std::uint8_t> read_frame(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height));
  // Rows must be packed without padding: at GL's default alignment of 4, a 3-pixel row would take
  // 12 bytes instead of 9 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> top_down(bottom_up.size());
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
    std::copy_n(bottom_up.begin() + static_cast<long>((static_cast<std::size_t>(height) - 1 - y) * row), row,
                top_down.begin() + static_cast<long>(y * row));
  return top_down;
}

bool save_screenshot(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  return view::write_png(file, width, height, read_frame(width, height));
}

std::filesystem::path next_screenshot_name(const std::filesystem::path& folder) {
  std::error_code ec;
  for (int i = 1;; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", i);
    std::filesystem::path p = folder / name;
    // 9999 is returned even if taken, so the loop ends; a failed lookup counts as a free name.
    if (!std::filesystem::exists(p, ec) || i >= 9999) return p;
  }
}

}  // namespace app::window
