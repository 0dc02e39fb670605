#pragma once
// What the garage screens share: who owns which car, and showing their scene parts.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/store/prefs_store.h"

namespace game::garage {

// "car" + n reads 1 for a car bought or unlocked. Car 0 is every player's first car and
// is owned without a key: no "car0" is ever stored.
inline bool car_owned(const engine::PrefsStore& p, std::int32_t n) {
  return n == 0 || p.get_int("car" + std::to_string(n)) == 1;
}

// Scene references the garage shows and hides; an unset one is skipped.
inline void show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->set_active(on);
}
inline bool shown(const engine::Ref<engine::GameObject>& o) {
  engine::GameObject* g = o.get();
  return g && g->active_self();
}

}  // namespace game::garage
