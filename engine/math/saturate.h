#pragma once
// Sums of stored integers (coins, prizes, payouts, level numbers) stop at the ends of
// the 32-bit range instead of wrapping: a wallet at the top stays full, it never turns
// negative, whatever value a store was left with.
#include <cstdint>
#include <limits>

namespace engine {

constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// The number shown for a 0-based index ("level 1" for index 0), for any index.
inline std::int64_t shown_number(std::int32_t index) { return std::int64_t{index} + 1; }

}  // namespace engine
