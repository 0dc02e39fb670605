#include "engine/random/random.h"

namespace engine {

int Random::range_inclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

int Random::range_exclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float Random::range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 bits of the generator mapped onto [0, 1] inclusive of both ends.
  std::uint32_t bits = gen_() >> 8;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return lo + (hi - lo) * t;
}

}  // namespace engine
