#pragma once
// The one seeded source of randomness. Same seed, same game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
  void reseed(std::uint32_t seed) { gen_.seed(seed); }

  // Whole number in [lo, hi], both ends included. hi < lo gives lo.
  int range_inclusive(int lo, int hi);
  // Whole number in [lo, hi), the upper end excluded. hi <= lo gives lo.
  int range_exclusive(int lo, int hi);
  // Float in [lo, hi].
  float range(float lo, float hi);
  // Float in [0, 1].
  float value() { return range(0.f, 1.f); }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
