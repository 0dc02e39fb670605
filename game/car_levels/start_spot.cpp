#include "game/car_levels/start_spot.h"

#include "game/car_levels/OnLevelStart.h"

namespace game::car_run {

void copy_placement(engine::GameObject& to, const engine::GameObject& from) {
  to.transform().set_position_and_rotation(from.transform().position(), from.transform().rotation());
}

engine::GameObject* place_at_start(engine::World& w, engine::GameObject* vehicle, engine::GameObject* marker,
                                   const engine::TemplatePtr* played) {
  engine::GameObject* car_pos = w.find("Car Pos");
  if (vehicle) {
    vehicle->set_active(true);
    if (car_pos) copy_placement(*vehicle, *car_pos);
  }
  if (marker) {
    // The template that was played is asked (each level carries its own start point),
    // so a deadly level's checkpoint never sits on the stunt level of its number.
    const engine::GameObject* from = car_pos;
    if (played && *played)
      if (auto* start = w.inspect(**played).get_component_in_children<OnLevelStart>(true))
        if (engine::GameObject* point = start->InitialPoint.get()) from = point;
    if (from) copy_placement(*marker, *from);
  }
  if (vehicle && car_pos) vehicle->set_parent(car_pos, true);
  return car_pos;
}

}  // namespace game::car_run
