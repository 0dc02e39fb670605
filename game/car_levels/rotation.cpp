/*
 * Each physics step turns the object by its share of 10 degrees per second, so a full circle takes
 * 36 seconds; without a target it stays put.
 */
#include "game/car_levels/rotation.h"

#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kDegreesPerSecond = 10;
}

void rotation::fixed_update() {
  engine::GameObject* centre = target.get();
  if (!centre) return;
  transform().rotate_around(centre->transform().position(), engine::Vec3::up(),
                            kDegreesPerSecond * world().time().delta_time());
}

void rotation::reflect(engine::TypeBuilder<rotation>& t) { t.field("target", &rotation::target); }

}  // namespace game
