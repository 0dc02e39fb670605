/*
 * Each enable schedules hide by name, and hide deactivates the whole object, not just this
 * behaviour.
 */
#include "game/garage/enabledCamera.h"

#include "engine/core/game_object.h"

namespace game {

void enabledCamera::on_enable() { invoke("hide", 1.5f); }

void enabledCamera::hide() { game_object().set_active(false); }

void enabledCamera::reflect(engine::TypeBuilder<enabledCamera>& t) { t.op("hide", &enabledCamera::hide); }

}  // namespace game
