#include "app/view/picture_check.h"

#include <cstdlib>
#include <map>

namespace app::view {

bool one_flat_colour(const std::vector<std::uint8_t>& rgb, double allowed_share) {
  const std::size_t pixels = rgb.size() / 3;
  if (pixels == 0) return true;
  // The colour most pixels have, counted on a coarse grid so dithering does not split it.
  std::map<std::uint32_t, std::size_t> counts;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &rgb[i * 3];
    ++counts[(std::uint32_t{p[0]} >> 3) << 10 | (std::uint32_t{p[1]} >> 3) << 5 | (std::uint32_t{p[2]} >> 3)];
  }
  std::size_t most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return static_cast<double>(pixels - most) <= allowed_share * static_cast<double>(pixels);
}

}  // namespace app::view
