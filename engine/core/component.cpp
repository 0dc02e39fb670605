/*
 * Forwards to the owning object, so owner_ must be set before either call.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

}  // namespace engine
