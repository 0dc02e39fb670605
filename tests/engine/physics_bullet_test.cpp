// What the platform's vehicle controller relies on: the Bullet body stays put, actions
// follow their body in and out of the world, and a raycast vehicle drives on our ground.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_access.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "support/test_world.h"

using engine::BoxCollider;
using engine::Rigidbody;
using testing_support::TestWorld;
namespace bullet = engine::bullet;

namespace {

// Drives the engine's rigidbodies through the bullet accessors and checks them against real Bullet
// objects, 0.02 s a step. The first test counts how often an action runs, which tells whether it
// was in the world together with its body. The vehicle test sends a btRaycastVehicle down the same
// add_action path and reads its wheel contacts. The actions are stack objects held by pointer, so
// they must leave the world before their scope ends.
constexpr double kStep = 0.02;

// Bullet calls updateAction once per simulation step for an action in the world, so updates counts
// the steps it was registered for.
struct CountingAction : btActionInterface {
  int updates = 0;
  void updateAction(btCollisionWorld*, btScalar) override { ++updates; }
  void debugDraw(btIDebugDraw*) override {}
};

TEST(PhysicsBullet, ActionsFollowTheirBodyInAndOutOfTheWorld) {
  TestWorld w;
  auto& o = w->create_object("car");
  o.add_component<BoxCollider>();
  auto& rb = o.add_component<Rigidbody>();
  btRigidBody* body = bullet::rigid_body(rb);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(bullet::rigidbody_of(body), &rb);

  CountingAction action;
  bullet::add_action(rb, &action);
  w.frames(5, kStep);
  EXPECT_EQ(action.updates, 5);
  rb.set_enabled(false);
  w.frames(3, kStep);
  EXPECT_EQ(action.updates, 5) << "out with its body";
  // The object goes inactive before the body is enabled again, so enabling the body alone must not
  // bring the action back.
  o.set_active(false);
  rb.set_enabled(true);
  w.frames(3, kStep);
  EXPECT_EQ(action.updates, 5);
  o.set_active(true);
  w.frames(2, kStep);
  EXPECT_EQ(action.updates, 7) << "back with its body";
  EXPECT_EQ(bullet::rigid_body(rb), body) << "the same btRigidBody all along";
  // Code that holds the btRigidBody pointer, as a vehicle does, depends on it surviving these
  // changes.
  rb.mass = 5;
  rb.set_kinematic(true);
  rb.set_kinematic(false);
  w.frames(1, kStep);
  EXPECT_EQ(action.updates, 8) << "rebuilding the body keeps the action";
  EXPECT_EQ(bullet::rigid_body(rb), body);

  w->destroy(o);
  w.frames(3, kStep);
  EXPECT_EQ(action.updates, 9) << "one more step, then the end of the frame takes it away";
}

TEST(PhysicsBullet, RaycastVehicleStandsOnItsWheels) {
  TestWorld w;
  auto& ground = w->create_object("ground");
  ground.transform().set_position({0, -0.5f, 0});
  ground.add_component<BoxCollider>().size = {50, 1, 50};
  auto& coin = w->create_object("coin");  // a trigger under a wheel must not hold the car up
  coin.transform().set_position({0.9f, 0.3f, 1.5f});
  coin.add_component<BoxCollider>().is_trigger = true;

  auto& car = w->create_object("car");
  car.transform().set_position({0, 1.2f, 0});
  car.add_component<BoxCollider>().size = {2, 0.5f, 4};
  auto& rb = car.add_component<Rigidbody>();
  rb.mass = 800;
  w.frames(1, kStep);
  btRigidBody* chassis = bullet::rigid_body(rb);
  // A car standing on its springs hardly moves, and Bullet would put such a chassis to sleep.
  chassis->setActivationState(DISABLE_DEACTIVATION);

  bullet::VehicleRaycaster caster(w->physics(), rb);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 20;
  tuning.m_suspensionDamping = 2.3f;
  tuning.m_suspensionCompression = 4.4f;
  btRaycastVehicle vehicle(tuning, chassis, &caster);
  vehicle.setCoordinateSystem(0, 1, 2);
  // Wheels with z > 0 are the front ones. Each ray is rest length plus radius, 0.6 + 0.4 = 1.0 m,
  // so from about y 1.2 the car drops some 0.2 m before its wheels find the ground.
  for (float x : {-0.9f, 0.9f})
    for (float z : {-1.5f, 1.5f})
      vehicle.addWheel(btVector3(x, 0, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.6f, 0.4f, tuning, z > 0);
  bullet::add_action(rb, &vehicle);
  w.frames(150, kStep);

  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(vehicle.getWheelInfo(i).m_raycastInfo.m_isInContact);
    EXPECT_NEAR(vehicle.getWheelInfo(i).m_raycastInfo.m_contactPointWS.y(), 0, 0.01f) << "on the ground, not the coin";
  }
  // Lying on its box, the car would be at y 0.25, half the box's height.
  EXPECT_GT(rb.position().y, 0.5f) << "held up by the suspension, not lying on the ground";
  // Locals die in reverse order, so vehicle goes before w and has to be taken out while both
  // exist.
  bullet::remove_action(rb, &vehicle);
}

TEST(PhysicsBullet, TypesAreRegisteredForReflection) {
  TestWorld w;
  auto& o = w->create_object("crate");
  auto& box = o.add_component<BoxCollider>();
  auto& rb = o.add_component<Rigidbody>();
  const auto& reg = engine::Registry::global();
  const engine::TypeInfo* body = reg.find("Rigidbody");
  const engine::TypeInfo* box_type = reg.find("BoxCollider");
  ASSERT_TRUE(body && box_type);
  for (const char* f : {"mass", "drag", "angular_drag", "use_gravity", "is_kinematic", "velocity"})
    EXPECT_NE(body->field(f), nullptr) << f;
  // The field is set by name on the component's address; is_kinematic() then shows that the
  // component itself changed.
  EXPECT_TRUE(body->field("is_kinematic")->set(&rb, engine::Value(true)));
  EXPECT_TRUE(rb.is_kinematic());
  EXPECT_TRUE(box_type->field("is_trigger")->set(&box, engine::Value(true)));
  EXPECT_TRUE(box.is_trigger);
  EXPECT_NE(box_type->field("size"), nullptr);
  EXPECT_NE(reg.find("SphereCollider")->field("radius"), nullptr);
  EXPECT_EQ(o.get_component("Collider"), &box);
}

}  // namespace
