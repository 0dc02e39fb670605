#pragma once
// How a car level reaches components that may truly not be there: the bicycle level
// controller, which shares the fail and level-start components with the car levels but
// is not part of every build or scene. They are reached by registered type name,
// through reflection. Components that exist are called through their types instead.
// No live component is a plain skip; a call that cannot be made (no such type or
// operation, or the operation failed) writes one line to the console.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::level_hooks {

// Whether a component type of that name is registered.
bool exists(std::string_view type);

// The live component of that type: the one its static instance field points to when
// the type has one and it is set, else the first one on an active object of the loaded
// scenes. nullptr when the type is not registered or none is alive.
engine::Component* live(engine::World& world, std::string_view type);

// Calls `operation` on the live component of `type`. False when none is alive (said
// nowhere) or when the type or operation is unknown (one console line).
bool call(engine::World& world, std::string_view type, std::string_view operation);

// The object a reference field of a component holds; nullptr when it is empty, or (with
// one console line) when the field does not exist or is not a reference.
engine::GameObject* reference(const engine::Component& c, std::string_view field);

// Reads a whole-number field of a component into `out`; false when the field holds no
// whole number, or (with one console line) does not exist.
bool get_int(const engine::Component& c, std::string_view field, int& out);

// Writes a whole-number field of a component; false when it does not take the number,
// or (with one console line) does not exist.
bool set_int(engine::Component& c, std::string_view field, int value);

// Calls `operation` on that very component. False, with one console line, when its
// type is not registered or the operation is unknown or fails.
bool call_on(engine::Component& c, std::string_view operation);


// ---- the start sequence's helpers ----

// Shows or hides every object a reference (or reference list) field of the live
// component of `type` holds. False when there is no such component (said nowhere) or
// field (one console line).
bool show_reference(engine::World& world, std::string_view type, std::string_view field, bool on);

}  // namespace game::level_hooks
