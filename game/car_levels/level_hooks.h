#pragma once
// How the car level run reaches the level's own components (the score, the fail and
// the level-start components, the intro cameras) without knowing their classes: by
// their registered type name, through reflection. A level that lacks one of them, or
// a build that does not have the type, simply skips the call.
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

// Calls `operation` on the live component of `type`. False when the type is not
// registered, none is alive or it has no such operation.
bool call(engine::World& world, std::string_view type, std::string_view operation);

// The first component of `type` on `obj` or below it (inactive children and template
// prototypes included); nullptr when there is none.
engine::Component* component_in(const engine::GameObject& obj, std::string_view type);

// The object a reference field of a component holds; nullptr when the field does not
// exist, is not a reference or is empty.
engine::GameObject* reference(const engine::Component& c, std::string_view field);

// The object held by `field` of the first `type` component on `obj` or below it.
engine::GameObject* reference_in(const engine::GameObject& obj, std::string_view type, std::string_view field);

// Reads a whole-number field of a component into `out`; false when the field does not
// exist or holds no whole number.
bool get_int(const engine::Component& c, std::string_view field, int& out);

// Writes a whole-number field of a component; false when the field does not exist or
// does not take the number.
bool set_int(engine::Component& c, std::string_view field, int value);

// Calls `operation` on that very component. False when its type is not registered or
// has no such operation.
bool call_on(engine::Component& c, std::string_view operation);


// ---- the start sequence's helpers ----

// Shows or hides every object a reference (or reference list) field of the live
// component of `type` holds. False when there is no such component or field.
bool show_reference(engine::World& world, std::string_view type, std::string_view field, bool on);

}  // namespace game::level_hooks
