#pragma once
// Registration of the platform stand-ins for reflection. They have no game code of their
// own, but scenes, scripts and the inspector reach their inputs, read-outs and tuning by
// name. Safe to call more than once.
namespace engine {
class Registry;
}

namespace platform {

void register_types();

// One per folder, called by register_types.
void register_vehicle_types(engine::Registry& r);
void register_bicycle_types(engine::Registry& r);
void register_character_types(engine::Registry& r);

}  // namespace platform
