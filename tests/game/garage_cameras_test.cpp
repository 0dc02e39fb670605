// The garage cameras: the orbit camera's pitch clamp and distance, the idle turn, the
// finger's drag through the touch input, and the stand camera's glide and snap.
#include <gtest/gtest.h>

#include "engine/math/quat.h"
#include "game/game_types.h"
#include "game/garage/HangarCamera.h"
#include "game/garage/Orbitable.h"
#include "game/garage/StoreCamera.h"
#include "game/parking_jam/TouchController.h"
#include "platform/character/TouchField.h"
#include "platform/touch/TouchScreen.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct GarageCameras : ::testing::Test {
  GarageCameras() { game::register_types(); }
  TestWorld w;
};

TEST_F(GarageCameras, PitchIsBroughtIntoRangeByOneTurnThenClamped) {
  struct Row {
    float pitch, kept;
  };
  const Row rows[] = {{400, 40}, {-10, 10}, {27.5f, 27.5f}, {50, 45}, {-370, 10}, {10, 10}, {45, 45}};
  auto& cam = w->create_object("cam").add_component<game::Orbitable>();
  w.frames(1);
  for (const Row& r : rows) {
    float yaw = 30, pitch = r.pitch;
    cam.SetRotation(yaw, pitch);
    EXPECT_FLOAT_EQ(pitch, r.kept) << r.pitch;
    EXPECT_FLOAT_EQ(cam._targetRotationX, r.kept) << r.pitch;
    EXPECT_FLOAT_EQ(cam._targetRotationY, 30) << r.pitch;
  }
}

TEST_F(GarageCameras, DistanceFollowsThePitchWithinItsRange) {
  auto& target = w->create_object("target");
  target.transform().set_position({2, 0, 0});
  auto& cam = w->create_object("cam").add_component<game::Orbitable>();
  w.frames(1);
  cam.SetTarget(&target);
  EXPECT_FLOAT_EQ(cam._distance, 1);
  EXPECT_FLOAT_EQ(cam._currentRotationX, 10);
  const float pitches[] = {27.5f, 10, 45};
  const float distances[] = {3, 1, 5};
  for (int i = 0; i < 3; ++i) {
    float yaw = 0, pitch = pitches[i];
    cam.SetRotation(yaw, pitch);
    w.run_for(10);  // eased all the way
    EXPECT_NEAR(cam._distance, distances[i], 1e-3) << pitches[i];
    EXPECT_NEAR(engine::distance(cam.transform().position(), target.transform().position()), distances[i], 1e-3);
  }
}

TEST_F(GarageCameras, LeftAloneTheHangarCameraTurnsOneDegreeASecond) {
  auto& target = w->create_object("target");
  auto& cam = w->create_object("cam").add_component<game::HangarCamera>();
  cam._cameraTarget = target.ref();
  w.frames(1);
  EXPECT_FLOAT_EQ(cam._targetRotationY, 166);
  EXPECT_FLOAT_EQ(cam._targetRotationX, 10);  // 8.6 clamped at once
  w.run_for(4.9);
  EXPECT_NEAR(cam._camRotationX, 166, 1e-4);
  w.run_for(2.1);
  EXPECT_NEAR(cam._camRotationX, 168, 0.05);
  cam.OnDrag(5, 20);  // a drag: twice its x, minus its y; the wait starts again
  EXPECT_NEAR(cam._camRotationX, 178, 0.05);
  EXPECT_FLOAT_EQ(cam._targetRotationX, 10);
  w.run_for(4.9);
  EXPECT_NEAR(cam._camRotationX, 178, 0.05);
}

// Screen pointer -> touch input (a tenth of the pixels a frame) -> camera (twice across,
// minus up): 50 pixels right and 100 down over two frames are 10 degrees of yaw and 10
// of pitch, once. Only a press that went down on the drag area counts, and only while
// the view is shown.
TEST_F(GarageCameras, AFingerDragTurnsTheOrbitViewThroughTheTouchInput) {
  struct Row {
    const char* what;
    bool on_area, shown;
    float yaw, pitch;
  };
  const Row rows[] = {{"on the drag area", true, true, 176, 20},
                      {"on a button over it", false, true, 166, 10},
                      {"while the view is hidden", true, false, 166, 10}};
  for (const Row& r : rows) {
    TestWorld tw;
    auto& target = tw->create_object("target");
    auto& area = tw->create_object("DragArea");
    auto& field = area.add_component<platform::TouchField>();
    auto& touch = area.add_component<game::TouchController>();
    auto& cam = tw->create_object("cam").add_component<game::HangarCamera>();
    cam._cameraTarget = target.ref();
    cam._touchController = engine::Ref<game::TouchController>(touch);
    cam._dragArea = engine::Ref<platform::TouchField>(field);
    tw.frames(1);
    if (!r.shown) cam.game_object().set_active(false);
    auto& screen = platform::TouchScreen::of(tw.world());
    screen.press({500, 400});
    if (r.on_area) field.press(500, 400);
    tw.frames(1);
    screen.move({525, 450});
    tw.frames(1);
    screen.move({550, 500});
    tw.frames(1);
    screen.release();
    field.release();
    tw.frames(1);
    EXPECT_NEAR(cam._targetRotationY, r.yaw, 1e-3) << r.what;
    EXPECT_NEAR(cam._targetRotationX, r.pitch, 1e-3) << r.what;
  }
}

TEST_F(GarageCameras, StandCameraSnapsWhenCloseAndEasesWhenFar) {
  auto& stand = w->create_object("stand");
  auto& cam_obj = w->create_object("cam");
  auto& cam = cam_obj.add_component<game::StoreCamera>();
  // With no car selection panel the camera picks the front stand, entry 1.
  cam.targets = {w->create_object("spare").ref(), stand.ref()};
  stand.transform().set_position({0.005f, 0, 0});
  stand.transform().set_rotation(engine::Quat::euler(0, 0.05f, 0));
  w.run_for(0.2);  // the stand is picked 0.1 s after activation
  EXPECT_EQ(cam_obj.transform().position().x, 0.005f);
  EXPECT_TRUE(engine::near(cam_obj.transform().rotation(), stand.transform().rotation(), 1e-4f));

  stand.transform().set_position({10, 0, 0});
  w.frames(1);
  const float x = cam_obj.transform().position().x;
  EXPECT_GT(x, 0.005f);
  EXPECT_LT(x, 10);
  w.run_for(5);
  EXPECT_NEAR(cam_obj.transform().position().x, 10, 0.01);
}

}  // namespace
