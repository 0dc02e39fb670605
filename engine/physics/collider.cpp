/*
 * Links a collider's enabling, disabling and edits to the physics through a state made on first
 * use; its impl is set only while the collider takes part.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() = default;
// Defined here because unique_ptr needs the complete ColliderState, which the header only
// forward-declares.
Collider::~Collider() = default;

physics_detail::ColliderState& Collider::physics_state() {
  if (!state_) state_ = std::make_unique<physics_detail::ColliderState>(*this);
  return *state_;
}

void Collider::set_trigger(bool on) {
  if (is_trigger == on) return;
  is_trigger = on;
  refresh();
}

Rigidbody* Collider::attached_rigidbody() const { return game_object().get_component_in_parent<Rigidbody>(); }

void Collider::refresh() {
  if (state_ && state_->impl) state_->impl->refresh_collider(*this);
}

void Collider::on_enable() { world().physics().impl().add_collider(*this); }

void Collider::on_disable() {
  if (state_ && state_->impl) state_->impl->remove_collider(*this);
}

// The impl check in on_disable() makes this do nothing for a collider not taking part.
void Collider::on_destroy() { on_disable(); }

}  // namespace engine
