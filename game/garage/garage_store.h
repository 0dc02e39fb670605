#pragma once
// Stored keys the garage screens share: who owns which car.
#include <cstdint>
#include <string>

#include "engine/store/prefs_store.h"

namespace game::garage {

// "car" + n reads 1 for a car bought or unlocked. Car 0 is every player's first car and
// is owned without a key: no "car0" is ever stored.
inline bool car_owned(const engine::PrefsStore& p, std::int32_t n) {
  return n == 0 || p.get_int("car" + std::to_string(n)) == 1;
}

}  // namespace game::garage
