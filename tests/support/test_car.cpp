/*
 * Assembles a drivable car and static box track pieces inside a caller's world. The car is one
 * body object whose children carry the wheels and mark the centre of mass, and the controller on
 * the body is handed references to them. Roads and ramps are placed by their driving surface, from
 * which the box centre is worked back.
 */
#include "support/test_car.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace testing_support {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using L = TestCarLayout;

namespace {

constexpr float kDeg2Rad = 3.14159265f / 180;
constexpr float kSlabThickness = 1;

platform::VehicleWheel& add_wheel(engine::World& world, GameObject& car, const char* name, float x, float z) {
  GameObject& o = world.create_object(name, &car);
  o.transform().set_local_position({x, 0, z});
  auto& w = o.add_component<platform::VehicleWheel>();
  w.radius = L::kWheelRadius;
  w.suspensionDistance = 0.3f;
  return w;
}

}  // namespace

GameObject& make_test_car(engine::World& world, Vec3 at, float heading_deg) {
  // Lives until the return, so the body, the wheels and the controller's references are all set up
  // inside this one scope.
  engine::World::BuildScope scope(world);
  GameObject& car = world.create_object("Car");
  car.set_tag("Player");
  // The lift is added in world space: ground at y = 2 puts the origin at 2.32.
  car.transform().set_position(at + Vec3{0, L::kRideHeight, 0});
  car.transform().set_rotation(Quat::axis_angle(Vec3::up(), heading_deg));
  auto& body = car.add_component<engine::Rigidbody>();
  body.mass = L::kMass;
  auto& box = car.add_component<engine::BoxCollider>();
  box.size = {1.9f, 0.8f, 4.2f};
  box.center = {0, L::kBodyLift, 0};
  GameObject& com = world.create_object("COM", &car);
  com.transform().set_local_position({0, L::kComY, 0});

  auto& drive = car.add_component<platform::VehicleController>();
  drive.COM = com.ref();
  // Negative x is left and positive z is front, in the car's own frame.
  drive.FrontLeftWheelCollider = add_wheel(world, car, "FrontLeftWheel", -L::kWheelX, L::kWheelZ);
  drive.FrontRightWheelCollider = add_wheel(world, car, "FrontRightWheel", L::kWheelX, L::kWheelZ);
  drive.RearLeftWheelCollider = add_wheel(world, car, "RearLeftWheel", -L::kWheelX, -L::kWheelZ);
  drive.RearRightWheelCollider = add_wheel(world, car, "RearRightWheel", L::kWheelX, -L::kWheelZ);
  return car;
}

// The component pointer is dereferenced unchecked, so `car` must carry a VehicleController.
platform::VehicleController& test_car_drive(GameObject& car) { return *car.get_component<platform::VehicleController>(); }

GameObject& make_test_road(engine::World& world, Vec3 top_centre, float width, float length) {
  GameObject& road = world.create_object("Road");
  // The box is centred on its object: a top at y = 0 puts the centre at -0.5.
  road.transform().set_position(top_centre - Vec3{0, kSlabThickness / 2, 0});
  auto& box = road.add_component<engine::BoxCollider>();
  box.size = {width, kSlabThickness, length};
  return road;
}

// With 30 degrees and length 10 the end is 5 up and about 8.66 along z. It can serve as the next
// ramp's foot, but a road takes its centre, so add half its length to z.
Vec3 test_ramp_top(Vec3 foot, float angle_deg, float length) {
  const float a = angle_deg * kDeg2Rad;
  return foot + Vec3{0, std::sin(a) * length, std::cos(a) * length};
}

GameObject& make_test_ramp(engine::World& world, Vec3 foot, float angle_deg, float length, float width) {
  GameObject& ramp = world.create_object("Ramp");
  // A positive turn about x tips the nose down, so a climb is a negative one.
  const Quat tilt = Quat::axis_angle(Vec3::right(), -angle_deg);
  // Place the box so that the near edge of its top face lies on `foot`.
  const Vec3 top_start_local{0, kSlabThickness / 2, -length / 2};
  // The offset is turned first because the edge moves with the tilt. At angle 0 and length 10 the
  // centre is foot + (0, -0.5, 5).
  ramp.transform().set_position(foot - tilt * top_start_local);
  ramp.transform().set_rotation(tilt);
  auto& box = ramp.add_component<engine::BoxCollider>();
  box.size = {width, kSlabThickness, length};
  return ramp;
}

}  // namespace testing_support
