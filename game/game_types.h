#pragma once
// Registration of every game component type under its exact game name, so scene data,
// delayed calls, bindings and QA scripts can reach its fields and operations.
namespace engine {
class Registry;
}

namespace game {

// Safe to call more than once.
void register_types();

// One per subsystem, each in its own folder, called by register_types.
void register_car_level_types(engine::Registry& r);
void register_bicycle_level_types(engine::Registry& r);
void register_parking_jam_types(engine::Registry& r);
void register_menu_types(engine::Registry& r);
void register_settings_types(engine::Registry& r);
void register_reward_types(engine::Registry& r);
void register_profile_types(engine::Registry& r);
void register_garage_types(engine::Registry& r);
void register_placement_types(engine::Registry& r);

}  // namespace game
