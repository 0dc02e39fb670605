// The car's follow cameras: behind and above, eased, looking at the car.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "support/test_world.h"

using engine::Quat;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Heading of a direction about the world up axis, degrees (0 = +z, 90 = +x).
float heading(Vec3 d) { return std::atan2(d.x, d.z) * 57.29578f; }

// A car and a separate camera object, with the camera component left for each test to add. The car
// stands away from the origin, so a camera that ignored the car's position would be found out.
struct Follow {
  Follow() {
    car = &w->create_object("Car");
    car->transform().set_position({10, 2, 20});
    rig = &w->create_object("rccam");
  }
  // Points from the camera to the car. When the camera is straight behind, the heading of this
  // vector equals the car's: a car facing +x has the camera on its -x side, and both read 90.
  Vec3 behind() const { return car->transform().position() - rig->transform().position(); }

  TestWorld w;
  engine::GameObject* car = nullptr;
  engine::GameObject* rig = nullptr;
};

TEST(VehicleCamera, StartsBehindAndAboveLookingAtTheCar) {
  Follow f;
  auto& cam = f.rig->add_component<platform::VehicleCamera>();
  cam.playerCar = f.car->ref();
  // The first frame with a car must put the camera fully in place, with no easing in from where
  // the rig stood.
  f.w.frames(1);
  const Vec3 p = f.rig->transform().position();
  // The unturned car faces +z, so behind it means a smaller z.
  EXPECT_TRUE(engine::near(p, {10, 2 + cam.height, 20 - cam.distance}, 1e-3f));
  const Vec3 look = (Vec3{10, 2 + cam.heightOffset, 20} - p).normalized();
  EXPECT_TRUE(engine::near(f.rig->transform().forward(), look, 1e-3f));
}

TEST(VehicleCamera, EasesRoundWhenTheCarTurnsAndSnapsOnRequest) {
  Follow f;
  auto& cam = f.rig->add_component<platform::VehicleCamera>();
  cam.playerCar = f.car->ref();
  f.w.frames(1);
  f.car->transform().set_rotation(Quat::axis_angle(Vec3::up(), 90));
  f.w.frames(1);
  const float one_frame = heading(f.behind());
  // Five percent of the 90 degree turn is about 4.5 degrees, so the bounds of 1 and 10 rule out
  // both a camera that stands still and one that jumps.
  EXPECT_GT(one_frame, 1.f);
  EXPECT_LT(one_frame, 10.f) << "3 per second closes about 5% of the turn in a frame";
  f.w.run_for(3);
  EXPECT_NEAR(heading(f.behind()), 90, 1);
  f.car->transform().set_rotation(Quat::axis_angle(Vec3::up(), 180));
  cam.snap();
  // A heading straight back may come out as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(heading(f.behind())), 180, 0.1f);
}

TEST(VehicleCamera, EasesItsHeightAndPullsBackWithSpeed) {
  Follow f;
  auto& cam = f.rig->add_component<platform::VehicleCamera>();
  cam.playerCar = f.car->ref();
  f.w.frames(1);
  f.car->transform().set_position({10, 12, 20});
  f.w.frames(1);
  EXPECT_LT(f.rig->transform().position().y, 12.f) << "height follows with a lag";
  f.w.run_for(5);
  EXPECT_NEAR(f.rig->transform().position().y, 12 + cam.height, 0.01f);
  Vec3 flat = f.behind();
  // Height is taken out because the camera's distance is measured along the ground.
  flat.y = 0;
  EXPECT_NEAR(flat.length(), cam.distance, 0.01f);

  auto& drive = f.car->add_component<platform::VehicleController>();
  // Lets the added controller run a frame before its speed is written by hand.
  f.w.frames(1);
  drive.speed = 100;  // no body to refresh it
  f.w.frames(1);
  flat = f.behind();
  flat.y = 0;
  EXPECT_NEAR(flat.length(), cam.distance + 1, 0.01f) << "a metre further back at 100 km/h";
}

// A car put back on the road from far below (a fail zone's catch) takes the camera with
// it at once: it never rises through the road from underneath.
TEST(VehicleCamera, JumpsWithACarThatIsPutSomewhere) {
  Follow f;
  auto& cam = f.rig->add_component<platform::VehicleCamera>();
  cam.playerCar = f.car->ref();
  f.w.frames(1);
  f.car->transform().set_position({10, -25, 60});
  f.w.run_for(3);  // the fall, followed as before
  f.car->transform().set_position({10, 2, 20});
  f.w.frames(1);
  // The car came back 27 m up and 40 m along in a single frame. Easing would leave the camera far
  // below the road at this point, so it must already be at full height.
  EXPECT_NEAR(f.rig->transform().position().y, 2 + cam.height, 1e-3f);
  // An ordinary frame's move is still eased.
  f.car->transform().set_position({10, 6, 21});
  f.w.frames(1);
  // This move is only about 4 m, so it must count as driving: after one frame the camera is still
  // more than a metre short of its height.
  EXPECT_LT(f.rig->transform().position().y, 6 + cam.height - 1);
}

TEST(VehicleCamera, StaysPutWithoutACar) {
  Follow f;
  f.rig->transform().set_position({1, 2, 3});
  f.rig->add_component<platform::VehicleCamera>();
  f.w.frames(3);
  EXPECT_TRUE(engine::near(f.rig->transform().position(), {1, 2, 3}));
}

TEST(SmoothFollow, KeepsDistanceAndHeightWithDampedHeadingAndHeight) {
  Follow f;
  // The rig starts level with the car and behind it, so the first frame has the whole height still
  // to climb.
  f.rig->transform().set_position({10, 2, 0});
  auto& cam = f.rig->add_component<platform::SmoothFollow>();
  cam.target = f.car->ref();
  f.w.frames(1);
  EXPECT_LT(f.rig->transform().position().y, 2 + cam.height) << "climbs to its height with a lag";
  f.w.run_for(4);
  const Vec3 p = f.rig->transform().position();
  EXPECT_NEAR(p.y, 2 + cam.height, 0.01f);
  // Distance on the ground from the car at x = 10, z = 20; the height has its own check.
  EXPECT_NEAR(std::hypot(p.x - 10, p.z - 20), cam.distance, 0.01f);
  EXPECT_NEAR(heading(f.behind()), 0, 0.5f);

  f.car->transform().set_rotation(Quat::axis_angle(Vec3::up(), -90));
  f.w.frames(1);
  const float one_frame = heading(f.behind());
  // The car turned left, so the heading goes negative, and one frame may cover only a small part
  // of the 90 degrees.
  EXPECT_LT(one_frame, -1.f);
  EXPECT_GT(one_frame, -10.f);
  f.w.run_for(4);
  EXPECT_NEAR(heading(f.behind()), -90, 1);
  const Vec3 look = (f.car->transform().position() - f.rig->transform().position()).normalized();
  EXPECT_TRUE(engine::near(f.rig->transform().forward(), look, 1e-3f));

  // A damping of 0 means no lag at all. It must not be taken as a rate of zero, which would leave
  // the camera where it was.
  cam.rotationDamping = 0;
  cam.heightDamping = 0;
  f.car->transform().set_rotation(Quat::axis_angle(Vec3::up(), 45));
  f.car->transform().set_position({0, 7, 0});
  f.w.frames(1);
  EXPECT_NEAR(heading(f.behind()), 45, 0.1f) << "no damping snaps";
  EXPECT_NEAR(f.rig->transform().position().y, 7 + cam.height, 1e-3f);
}

}  // namespace
