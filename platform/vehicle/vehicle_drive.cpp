#include "platform/vehicle/vehicle_drive.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/physics/physics_world.h"

namespace platform::vehicle_detail {

using engine::Quat;
using engine::Vec3;
using engine::bullet::from_bt;
using engine::bullet::to_bt;

namespace {

constexpr float kKmh = 3.6f;
constexpr float kPi = 3.14159265f;
// Below this speed (km/h) the pedals may change gear.
constexpr float kGearSwitchKmh = 3.f;
// The drive fades out over the last few km/h below a speed limit instead of switching
// off at it, so the car settles just under the limit rather than surging at it.
constexpr float kLimitFadeKmh = 4.f;
// Rolling resistance with the gas on (m/s^2); coasting uses the designer's rollResistance,
// which stands in for engine braking as well.
constexpr float kDrivingRollResistance = 0.15f;
// A locked rear axle loses this share of its grip, so the handbrake slides the tail.
constexpr float kHandbrakeGripLoss = 0.4f;
// A spring never gives up: landings are caught by the suspension, not the body.
constexpr float kMaxSuspensionForce = 1e7f;
constexpr float kMinRadius = 0.05f;
constexpr float kHighSpeedShare = 0.6f;

float clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
float positive(float v) { return std::isnan(v) ? 0.f : std::max(v, 0.f); }
float fade(float below_limit_kmh) { return std::clamp(below_limit_kmh / kLimitFadeKmh, 0.f, 1.f); }

float approach(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}

// The wheel's place in the car's own axes, unscaled like the body's frame.
Vec3 hub_of(const engine::GameObject& car, const engine::GameObject& wheel) {
  const engine::Transform& c = car.transform();
  return c.rotation().inverse() * (wheel.transform().position() - c.position());
}

btRaycastVehicle::btVehicleTuning tuning_of(const VehicleController& c) {
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = positive(c.suspensionStiffness);
  t.m_suspensionCompression = positive(c.suspensionCompression);
  t.m_suspensionDamping = positive(c.suspensionDamping);
  t.m_frictionSlip = positive(c.frictionSlip);
  t.m_maxSuspensionForce = kMaxSuspensionForce;
  return t;
}

// Boxes along a ray that a wheel may stand on. Bullet's own test of a ray against a box
// is left out: it both misses and mismeasures large ones.
struct BoxCandidates final : btCollisionWorld::RayResultCallback {
  BoxCandidates(const btCollisionObject* self, const engine::PhysicsWorld& physics, int layer)
      : self(self), physics(physics), layer(layer) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = o ? o->getCollisionShape() : nullptr;
    if (!shape || o == self || !o->hasContactResponse() || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    if (const engine::Rigidbody* rb = engine::bullet::rigidbody_of(o))
      if (!physics.layers_collide(layer, rb->game_object().layer())) return false;
    found.push_back(o);
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }

  const btCollisionObject* self;
  const engine::PhysicsWorld& physics;
  int layer;
  mutable std::vector<const btCollisionObject*> found;
};

}  // namespace

void* PreciseRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  const btVector3 d = to - from;
  const btScalar length = d.length();
  if (length <= 0) return nullptr;
  // The engine's rules pick what the wheel stands on; its measure of a box is replaced
  // by an exact one.
  void* best = filter_.castRay(from, to, result);
  if (best) {
    const auto* o = static_cast<const btCollisionObject*>(best);
    if (o->getCollisionShape() && o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      best = nullptr;  // measured below with the other boxes
      result.m_distFraction = 2;
    }
  } else {
    result.m_distFraction = 2;
  }
  BoxCandidates boxes(engine::bullet::rigid_body(body_), physics_, body_.game_object().layer());
  engine::bullet::dynamics_world(physics_)->rayTest(from, to, boxes);
  for (const btCollisionObject* o : boxes.found) {
    const auto* box = static_cast<const btBoxShape*>(o->getCollisionShape());
    const btTransform& t = o->getWorldTransform();
    const btTransform inv = t.inverse();
    btScalar fraction = 0;
    btVector3 normal;
    if (!engine::bullet::ray_enters_box(inv * from, inv * to, box->getHalfExtentsWithMargin(), fraction, normal))
      continue;
    if (fraction >= result.m_distFraction) continue;
    result.m_distFraction = fraction;
    result.m_hitPointInWorld = from.lerp(to, fraction);
    result.m_hitNormalInWorld = (t.getBasis() * normal).normalized();
    best = const_cast<btCollisionObject*>(o);
  }
  return best;
}

Drive::Drive(VehicleController& owner, engine::Rigidbody& body)
    : RaycasterHolder(owner.world().physics(), body),
      btRaycastVehicle(tuning_of(owner), engine::bullet::rigid_body(body), &raycaster),
      car_(owner),
      body_(body) {
  // Our axes: x right, y up, z forward.
  setCoordinateSystem(0, 1, 2);
  add_wheels();
}

Drive::~Drive() { leave(); }

void Drive::add_wheels() {
  const engine::Ref<VehicleWheel>* refs[kWheels] = {&car_.FrontLeftWheelCollider, &car_.FrontRightWheelCollider,
                                                    &car_.RearLeftWheelCollider, &car_.RearRightWheelCollider};
  static const char* const names[kWheels] = {"FrontLeftWheelCollider", "FrontRightWheelCollider",
                                             "RearLeftWheelCollider", "RearRightWheelCollider"};
  const btVehicleTuning tuning = tuning_of(car_);
  for (std::size_t i = 0; i < kWheels; ++i) {
    WheelSlot& s = wheels[i];
    s.wheel = *refs[i];
    s.front = i < 2;
    VehicleWheel* w = s.wheel.get();
    if (!w) {
      engine::console().warning("VehicleController '" + car_.game_object().path() + "': " + names[i] +
                                " is not set, the car runs without that wheel");
      continue;
    }
    s.hub = hub_of(car_.game_object(), w->game_object());
    s.rest = w->transform().local_rotation();
    s.rest_position = w->transform().local_position();
    const float rest = positive(w->suspensionDistance);
    const float radius = std::max(positive(w->radius), kMinRadius);
    addWheel(to_bt(s.hub + Vec3::up() * rest), btVector3(0, -1, 0), btVector3(-1, 0, 0), rest, radius, tuning, s.front);
    s.index = getNumWheels() - 1;
  }
}

void Drive::join() {
  if (joined_) return;
  if (engine::Rigidbody* b = body_.get()) {
    engine::bullet::add_action(*b, this);
    joined_ = true;
  }
}

void Drive::leave() {
  if (!joined_) return;
  joined_ = false;
  if (engine::Rigidbody* b = body_.get(); b && !b->destroyed()) engine::bullet::remove_action(*b, this);
}

void Drive::clear_contacts() {
  for (WheelSlot& s : wheels) {
    s.grounded = false;
    if (s.index >= 0) m_wheelInfo[s.index].m_raycastInfo.m_isInContact = false;
    if (VehicleWheel* w = s.wheel.get()) w->grounded = false;
  }
}

void Drive::refresh_wheels(const engine::Rigidbody& body, float handbrake) {
  // Designer values and the centre of mass may change in play; Bullet's wheel frame
  // hangs from the centre of mass, our hubs from the car's origin.
  const Vec3 com = body.center_of_mass();
  for (WheelSlot& s : wheels) {
    if (s.index < 0) continue;
    btWheelInfo& wi = m_wheelInfo[s.index];
    if (const VehicleWheel* w = s.wheel.get()) {
      wi.m_suspensionRestLength1 = positive(w->suspensionDistance);
      wi.m_wheelsRadius = std::max(positive(w->radius), kMinRadius);
    }
    wi.m_maxSuspensionTravelCm = wi.m_suspensionRestLength1 * 100;
    wi.m_chassisConnectionPointCS = to_bt(s.hub + Vec3::up() * static_cast<float>(wi.m_suspensionRestLength1) - com);
    wi.m_suspensionStiffness = positive(car_.suspensionStiffness);
    wi.m_wheelsDampingCompression = positive(car_.suspensionCompression);
    wi.m_wheelsDampingRelaxation = positive(car_.suspensionDamping);
    wi.m_rollInfluence = positive(car_.rollInfluence);
    wi.m_maxSuspensionForce = kMaxSuspensionForce;
    const float grip = positive(car_.frictionSlip);
    wi.m_frictionSlip = s.front ? grip : grip * (1 - kHandbrakeGripLoss * handbrake);
  }
}

bool Drive::apply_inputs(float dt, float fwd, float mass) {
  VehicleController& c = car_;
  const float gas = clamp01(c.gasInput);
  const float brake = clamp01(c.brakeInput);
  const float handbrake = clamp01(c.handbrakeInput);
  const float clutch = clamp01(c.clutchInput);

  // The pedals choose the gear: brake on a (nearly) still car selects reverse, gas on a
  // car no longer rolling back selects forward again.
  if (c.direction != -1) {
    c.direction = 1;
    if (brake > 0 && gas <= 0 && fwd < kGearSwitchKmh) c.direction = -1;
  } else if (gas > 0 && fwd > -kGearSwitchKmh) {
    c.direction = 1;
  }
  if (gas <= 0) c.cutGas = false;

  float drive = 0;  // N along the car, shared by the rear wheels
  float pedal_brake = 0;
  if (c.direction == 1) {
    drive = gas * positive(c.engineTorque) * fade(c.maxspeed - std::max(fwd, 0.f));
    if (c.nitro_pressed()) drive *= positive(c.nitroTorque);
    pedal_brake = brake;
  } else {
    drive = -brake * positive(c.reverseTorque) * fade(c.maxReverseSpeed - std::max(-fwd, 0.f));
    pedal_brake = gas;
  }
  if (c.cutGas) drive = 0;
  drive *= 1 - clutch;

  // Full lock shrinks to the high-speed lock by kHighSpeedShare of maxspeed: beyond
  // that more lock only spins the car.
  const float lock = c.steerAngle + (c.highspeedsteerAngle - c.steerAngle) *
                                        std::clamp(c.speed / std::max(c.maxspeed * kHighSpeedShare, 1.f), 0.f, 1.f);
  const float steer = std::isnan(c.steerInput) ? 0.f : std::clamp(c.steerInput, -1.f, 1.f);
  const float target = std::isnan(lock) ? 0.f : steer * lock;
  const float before = steer_deg_;
  steer_deg_ = c.steerSpeed > 0 ? approach(steer_deg_, target, c.steerSpeed * dt) : target;

  int rear = 0;
  for (const WheelSlot& s : wheels) rear += s.index >= 0 && !s.front ? 1 : 0;
  const float roll = (drive != 0 ? kDrivingRollResistance : positive(c.rollResistance)) * mass / kWheels;
  for (WheelSlot& s : wheels) {
    if (s.index < 0) continue;
    float force = !s.front && rear > 0 ? drive / static_cast<float>(rear) : 0.f;
    float brake_n = pedal_brake * positive(c.brakeTorque);
    if (!s.front && handbrake > 0) {
      force = 0;  // the handbrake locks the driven wheels
      brake_n = std::max(brake_n, handbrake * positive(c.handbrakeTorque));
    }
    applyEngineForce(force, s.index);
    // Bullet's brake is the most impulse a wheel may take per step.
    setBrake((brake_n + roll) * dt, s.index);
    setSteeringValue(s.front ? steer_deg_ * kPi / 180 : 0, s.index);
    s.steer_deg = s.front ? steer_deg_ : 0;
  }
  return drive != 0 || steer_deg_ != before;
}

void Drive::updateAction(btCollisionWorld*, btScalar dt) {
  engine::Rigidbody* rb = body_.get();
  if (!rb || rb->destroyed()) return;
  btRigidBody& body = *getRigidBody();
  const float handbrake = clamp01(car_.handbrakeInput);
  refresh_wheels(*rb, handbrake);

  const Vec3 ahead = from_bt(body.getCenterOfMassTransform().getBasis().getColumn(2));
  const float fwd = engine::dot(from_bt(body.getLinearVelocity()), ahead) * kKmh;
  car_.speed = std::fabs(fwd);
  const bool movable = body.getInvMass() > 0 && !rb->is_kinematic();
  const float mass = movable ? static_cast<float>(1 / body.getInvMass()) : 0.f;
  const bool wants = apply_inputs(dt, fwd, mass);

  if (!movable) {
    // Nothing to push, but the game still asks which wheels touch the ground.
    for (int i = 0; i < getNumWheels(); ++i) {
      updateWheelTransform(i, false);
      rayCast(m_wheelInfo[i]);
    }
    read_back();
    return;
  }
  // A sleeping car keeps its contacts; it wakes when the pedals or the steering ask.
  // Pushing a sleeping body would pile up impulses it releases when it wakes.
  if (!body.isActive()) {
    if (!wants) return;
    body.activate(true);
  }
  updateVehicle(dt);
  if (const float drag = positive(car_.airDrag); drag > 0) {
    const btVector3 v = body.getLinearVelocity();
    body.applyCentralImpulse(-v * v.length() * drag * dt);
  }
  read_back();
}

void Drive::read_back() {
  for (WheelSlot& s : wheels) {
    if (s.index < 0) continue;
    const btWheelInfo& wi = m_wheelInfo[s.index];
    s.grounded = wi.m_raycastInfo.m_isInContact;
    s.roll_rad = static_cast<float>(std::fmod(wi.m_rotation, 2 * kPi));
    s.lift = static_cast<float>(wi.getSuspensionRestLength() - wi.m_raycastInfo.m_suspensionLength);
    if (VehicleWheel* w = s.wheel.get()) w->grounded = s.grounded;
  }
}

void Drive::pose_wheels() {
  // Turned in the car's axes, so a mirrored wheel model still rolls the right way.
  for (const WheelSlot& s : wheels) {
    VehicleWheel* w = s.wheel.get();
    if (!w || s.index < 0) continue;
    const Quat turn = Quat::axis_angle(Vec3::up(), s.steer_deg) * Quat::axis_angle(Vec3::right(), s.roll_rad * 180 / kPi);
    w->transform().set_local_rotation(turn * s.rest);
    // Only a wheel hanging straight from the car moves along the car's up axis.
    if (w->game_object().parent() == &car_.game_object())
      w->transform().set_local_position(s.rest_position + Vec3::up() * s.lift);
  }
}

void Drive::unpose_wheels() {
  for (const WheelSlot& s : wheels) {
    VehicleWheel* w = s.wheel.get();
    if (!w || s.index < 0) continue;
    w->transform().set_local_rotation(s.rest);
    if (w->game_object().parent() == &car_.game_object()) w->transform().set_local_position(s.rest_position);
  }
}

}  // namespace platform::vehicle_detail
