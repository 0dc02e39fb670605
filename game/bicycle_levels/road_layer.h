#pragma once
// The layer the roads and ramps of a bicycle level sit on: the rider's landing blend
// looks for the road on it only, so pick-ups, fail zones and props below the rider
// never count as road.
#include <cstdint>

namespace game {

inline constexpr int kRoadLayer = 8;
inline constexpr std::uint32_t kRoadLayerMask = 1u << kRoadLayer;

}  // namespace game
