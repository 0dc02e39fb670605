#pragma once
// Whether a screenshot shows anything: a frame that is blank or one flat colour means
// the window drew nothing of the scene (a lost context, a scene with no camera, a panel
// that covers all of it).
#include <cstdint>
#include <vector>

namespace app::view {

// `rgb`: 3 bytes a pixel. True when nearly every pixel (all but `allowed_share`) is the
// colour the picture holds most, within a small tolerance for dithering.
bool one_flat_colour(const std::vector<std::uint8_t>& rgb, double allowed_share = 0.02);

}  // namespace app::view
