#pragma once
// Small pieces the car level run and the car player share. Panels, sounds and cameras
// may be missing from a scene: showing or hiding one that is not there does nothing.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/car_levels/GCParkingbarScrip.h"

namespace game::car_run {

inline void show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* p = o.get()) p->set_active(on);
}

inline void show_all(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
  for (auto& o : list) show(o, on);
}

template <class B>
void enable(B* b, bool on) {
  if (b) b->set_enabled(on);
}

// The entry at `i`, or nullptr for an index outside the list (negative ones too).
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(i)].get();
}

template <class T>
const T* at(const std::vector<T>& list, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(i)];
}

inline engine::Rigidbody* body_of(engine::GameObject* o) { return o ? o->get_component<engine::Rigidbody>() : nullptr; }

// Frees a vehicle held still (kinematic) so physics moves it again; it leaves the hold
// at rest, whatever put it back while it was held.
inline void release_hold(engine::GameObject* vehicle) {
  if (engine::Rigidbody* body = body_of(vehicle)) body->set_kinematic(false);
}

// The live component of a level's type: the one its static instance points to while
// that is alive, else the first one on an active object (a second fail zone once the
// one the instance names is gone). nullptr in a level without one.
template <class T>
T* live(engine::World& w, const engine::Ref<T>& instance) {
  if (T* c = instance.get(); c && !c->destroyed() && !c->game_object().destroyed()) return c;
  return w.find_object_of_type<T>();
}

// The score component ends the level; a level without one has nothing to complete.
inline void complete_level(engine::World& w) {
  if (auto* score = live(w, GCParkingbarScrip::inst)) score->completecond();
}

}  // namespace game::car_run
