#pragma once
// A persistent binding from a control to an operation, made by scene builders and
// resolved through reflection when the control fires, as scene data would be.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/value.h"

namespace engine {

struct Binding {
  Ref<GameObject> target;   // the object whose component is called
  std::string component;    // registered type name, e.g. "GameMenu"
  std::string operation;    // e.g. "settingbtn"; "SetActive" on component "GameObject" toggles the object;
                            // a plain field of the component where it has no such operation
                            // ("up" on "camorbit": the field takes `argument`)
  Value argument;           // the bound argument; empty for none
  bool pass_dynamic = false;  // sliders: pass the new value instead of `argument`
};

// Calls a binding; returns an error text (logged by the caller) or empty on success.
std::string fire_binding(const Binding& b, const Value& dynamic_value = {});

// Calls each binding in turn; one that fails is written to the console as an error
// after `who` (the control or component that fired it), and the rest still run.
void fire_bindings(const std::vector<Binding>& bindings, const std::string& who);

// Resolves a binding as firing it would (target, component, operation, the bound
// argument's kind) without calling anything; returns the error firing would give, or
// empty when it would reach its operation.
std::string check_binding(const Binding& b);

}  // namespace engine
