// The level view: the scene shows the track with its driving line and zones through
// its own camera, which the fly keys move and turn.
#include <gtest/gtest.h>

#include <cmath>

#include "app/view/draw_list.h"
#include "app/view/fly_camera.h"
#include "content/build_list.h"
#include "content/levels/level_catalogue.h"
#include "content/scenes/level_view_scene.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

using app::view::FlyCamera;
using app::view::FlyKey;

namespace {

// Holds one test world with the level view's scene loaded for a single level. The constructor does
// the whole set-up, so a test only has to declare a LevelView.
struct LevelView {
  LevelView() {
    content::register_types();
    level = content::levels::find_level(2, 9);  // one with an intro flight and a cut-scene finish
    w->set_build_list(content::scenes::level_view_build_list(*level));
    w->load_scene_now(0);
    w.frames(1);
  }
  // Looks the main camera up afresh on each call and needs one to exist, since the result is used
  // without a check.
  engine::Transform& camera() { return engine::Camera::main(w.world())->game_object().transform(); }
  testing_support::TestWorld w;
  const content::levels::LevelInfo* level = nullptr;
};

TEST(LevelView, ShowsTheTrackTheLineAndTheZonesThroughItsOwnCamera) {
  LevelView v;
  ASSERT_NE(v.level, nullptr);
  engine::Camera* cam = engine::Camera::main(v.w.world());
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->game_object().name(), "Main Camera") << "not the intro's flight camera";
  engine::GameObject* route = v.w->find("Route");
  ASSERT_NE(route, nullptr);
  // With 5 route points this asks for 5 posts and 4 strips, so 9 children.
  EXPECT_EQ(route->child_count(), 2 * v.level->route.size() - 1) << "a post per point, a strip per leg";
  engine::GameObject* zones = v.w->find("Zones");
  ASSERT_NE(zones, nullptr);
  EXPECT_NE(zones->find_child("FailFloor"), nullptr);
  EXPECT_NE(zones->find_child("CutSceneZone1"), nullptr);
  // The route alone has 2n - 1 children, so a count above 2n cannot be met by one mesh for each of
  // them: with 5 points that is 9, and at least 11 are asked for.
  EXPECT_GT(app::view::build_draw_list(v.w.world()).meshes.size(), v.level->route.size() * 2);
}

TEST(LevelView, TheFlyKeysMoveAndTurnTheCamera) {
  LevelView v;
  FlyCamera fly;
  const engine::Vec3 start = v.camera().position();
  const engine::Vec3 ahead = v.camera().forward();
  fly.set(FlyKey::Forward, true);
  fly.step(v.w.world(), 1.0);
  const engine::Vec3 moved = v.camera().position() - start;
  // The step lasts one second, so the distance equals the speed. The dot product with the old
  // forward direction counts only travel along it.
  EXPECT_NEAR(engine::dot(moved, ahead), FlyCamera::kMetresPerSecond, 0.01f);
  // A key stays held until it is set to false, so each is let go before the next is tried.
  fly.set(FlyKey::Forward, false);
  fly.set(FlyKey::TurnRight, true);
  fly.step(v.w.world(), 0.5);
  const engine::Vec3 now = v.camera().forward();
  // atan2(x, z) is the heading: 0 along +z and growing towards +x, so a turn to the right comes
  // out positive. The difference is not wrapped, which relies on the turn not crossing 180
  // degrees.
  const float turned = std::atan2(now.x, now.z) - std::atan2(ahead.x, ahead.z);
  EXPECT_NEAR(turned * 57.29578f, FlyCamera::kDegreesPerSecond * 0.5f, 0.1f) << "to the right";
  fly.set(FlyKey::TurnRight, false);
  fly.set(FlyKey::Up, true);
  fly.set(FlyKey::Fast, true);
  const float y = v.camera().position().y;
  fly.step(v.w.world(), 0.25);
  EXPECT_NEAR(v.camera().position().y - y, FlyCamera::kMetresPerSecond * FlyCamera::kFastFactor * 0.25f, 0.01f);
}

}  // namespace
