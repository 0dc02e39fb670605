#pragma once
// Runs one callback of one behaviour so that an exception is logged with the type, the
// callback and the object, and never escapes into the frame loop: one faulty component
// must not take the game down. Used by the world's own sources.
#include <exception>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/console.h"

namespace engine::world_detail {

// The registered type name of a component, else its C++ name.
std::string type_name_of(const Component& c);

template <class F>
void run_guarded(const char* what, Behaviour& b, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    console().error(std::string(e.what()) + " (in " + type_name_of(b) + "." + what + " on '" +
                    b.game_object().name() + "')");
  } catch (...) {
    console().error(std::string("unknown exception (in ") + type_name_of(b) + "." + what + ")");
  }
}

}  // namespace engine::world_detail
