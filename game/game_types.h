#pragma once
// Registration of every game component type under its exact game name, so scene data,
// delayed calls, bindings and QA scripts can reach its fields and operations.
namespace game {

// Safe to call more than once.
void register_types();

}  // namespace game
