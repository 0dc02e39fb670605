#pragma once
// A standard car and plain track pieces for tests, built the way the car levels build
// theirs: a 1200 kg body with a box collider riding on four wheels, the centre of mass
// low, on static boxes for roads and ramps.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/vec3.h"

namespace platform {
class VehicleController;
}

namespace testing_support {

// The car's layout, for tests that need to know it.
struct TestCarLayout {
  static constexpr float kMass = 1200;
  static constexpr float kWheelRadius = 0.36f;
  static constexpr float kWheelX = 0.8f;     // half the track
  static constexpr float kWheelZ = 1.35f;    // half the wheelbase
  static constexpr float kBodyLift = 0.3f;   // box centre above the car's origin
  static constexpr float kComY = -0.1f;      // centre of mass below the origin
  // The car's origin above the ground it stands on, springs loaded.
  static constexpr float kRideHeight = 0.32f;
};

// A car named "Car" standing on the ground at `at` (the point under its middle),
// facing `heading_deg` about the world up axis (0 = +z). Children: "COM" and the
// wheels "FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel".
engine::GameObject& make_test_car(engine::World& world, engine::Vec3 at, float heading_deg = 0);
platform::VehicleController& test_car_drive(engine::GameObject& car);

// A flat static road whose top is at `top_centre`: `width` across x, `length` along z.
engine::GameObject& make_test_road(engine::World& world, engine::Vec3 top_centre = {0, 0, 300}, float width = 60,
                                   float length = 800);

// A straight static ramp along +z whose driving surface starts at `foot` and climbs at
// `angle_deg` (negative: descends) for `length` metres of slope.
engine::GameObject& make_test_ramp(engine::World& world, engine::Vec3 foot, float angle_deg, float length,
                                   float width = 8);
// Where a ramp's driving surface ends.
engine::Vec3 test_ramp_top(engine::Vec3 foot, float angle_deg, float length);

}  // namespace testing_support
