/*
 * Moves a walker towards Target in the physics step and picks the next waypoint when it enters a
 * "Finish" trigger. StopHim and MoveHim, called by PlayerControl as a car enters and leaves,
 * switch the walking off and on.
 */
#include "game/parking_jam/People.h"

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"

namespace game {
namespace {

constexpr float kSmoothTime = 5;  // seconds: an unhurried stroll that slows into each turn

}  // namespace

// Starts the walker on waypoint indexValue; an index out of range or an empty reference leaves it
// where it is. Target is not set here, and without one fixed_update does nothing.
void People::on_enable() {
  if (indexValue >= 0 && static_cast<std::size_t>(indexValue) < Waypoints.size())
    if (engine::GameObject* w = Waypoints[static_cast<std::size_t>(indexValue)].get())
      transform().set_position(w->transform().position());
  if (auto* a = get_component<engine::Animator>()) {
    animator = engine::Ref<engine::Animator>(a);
    a->play("Walk");
  }
}

engine::Vec3 People::smooth_damp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smooth,
                                 float dt) {
  // `smooth` must not be 0. With 5 s, omega is 0.4, and a 0.02 s step gives x = 0.008 and a decay
  // of about 0.992. The polynomial stands in for exp(x).
  float omega = 2 / smooth;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  engine::Vec3 change = current - target;
  engine::Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  engine::Vec3 out = target + (change + temp) * decay;
  // Never past the target.
  if (engine::dot(target - current, out - target) > 0) {
    out = target;
    velocity = {};
  }
  return out;
}

void People::fixed_update() {
  engine::GameObject* target = Target.get();
  // Velocity is left untouched while standing, so the walk resumes at its earlier pace.
  if (!target || StopHere) return;
  float dt = world().time().fixed_delta_time();
  engine::Transform& t = transform();
  t.set_position(smooth_damp(t.position(), target->transform().position(), Velocity, kSmoothTime, dt));
  // Turns towards the target's own rotation, not the direction of travel, by a fraction of what is
  // left: 5 * 0.02 = 0.1 per 0.02 s step.
  t.set_rotation(engine::slerp(t.rotation(), target->transform().rotation(), Rotationspeed * dt));
}

void People::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag("Finish") || Waypoints.empty()) return;
  // Three waypoints give 0, 1, 2, 0. The empty-list check above keeps the wrap to 0 from indexing
  // nothing.
  indexValue = indexValue + 1 >= static_cast<int>(Waypoints.size()) ? 0 : indexValue + 1;
  Target = Waypoints[static_cast<std::size_t>(indexValue)];
}

void People::StopHim() {
  StopHere = true;
  if (auto* a = animator.get()) a->set_trigger("stop");
}

void People::MoveHim() {
  StopHere = false;
  if (auto* a = animator.get()) a->set_trigger("move");
}

void People::reflect(engine::TypeBuilder<People>& t) {
  t.field("Waypoints", &People::Waypoints)
      .field("indexValue", &People::indexValue)
      .field("Target", &People::Target)
      .field("Rotationspeed", &People::Rotationspeed)
      .field("StopHere", &People::StopHere)
      .field("Velocity", &People::Velocity)
      .field("animator", &People::animator)
      .op("StopHim", &People::StopHim)
      .op("MoveHim", &People::MoveHim);
}

}  // namespace game
