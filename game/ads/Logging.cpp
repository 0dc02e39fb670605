/*
 * Passes each message unchanged to the engine console, for C++ callers and for calls by name.
 */
#include "game/ads/Logging.h"

#include "engine/log/console.h"

namespace game {

void Logging::Log(const std::string& message) { engine::console().log(message); }

void Logging::reflect(engine::TypeBuilder<Logging>& t) {
  t.static_op("Log", +[](std::string message) { Log(message); });
}

}  // namespace game
