// The walking hero's input: the stick walks the character, a drag turns the camera
// around it, and the camera keeps looking at the hero.
#include <gtest/gtest.h>

#include "engine/math/quat.h"
#include "game/game_types.h"
#include "game/parking_jam/ThirdPersonInput.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Feeds a stick and a touch field to the hero's input component and checks, a frame later, the
// camera's place and the character's axis values. Each test calls build() first, because the
// pointers are null until then. It then sets an input and runs a frame in which the component
// reads it.
struct HeroInput : ::testing::Test {
  HeroInput() { game::register_types(); }
  TestWorld w;
  game::ThirdPersonInput* input = nullptr;
  platform::Joystick* stick = nullptr;
  platform::TouchField* field = nullptr;
  platform::ThirdPersonCharacter* hero = nullptr;
  engine::GameObject* cam = nullptr;

  void build(engine::Vec3 at) {
    // Awake waits until the scope ends, so the component wakes with its four references already
    // set.
    engine::World::BuildScope scope(w.world());
    auto& h = w->create_object("hero");
    h.transform().set_position(at);
    hero = &h.add_component<platform::ThirdPersonCharacter>();
    hero->set_enabled(false);  // the hero stands still; only the inputs are read
    input = &h.add_component<game::ThirdPersonInput>();
    stick = &w->create_object("LeftJoystick").add_component<platform::Joystick>();
    field = &w->create_object("TouchField").add_component<platform::TouchField>();
    cam = &w->create_object("cameraa");
    input->LeftJoystick = engine::Ref<platform::Joystick>(stick);
    input->TouchField = engine::Ref<platform::TouchField>(field);
    input->Control = engine::Ref<platform::ThirdPersonCharacter>(hero);
    input->cameraa = cam->ref();
  }
};

TEST_F(HeroInput, CameraStandsBehindAndAboveTheHeroAndLooksAtIt) {
  const engine::Vec3 hero_at{3, 1, -2};
  build(hero_at);
  w.frames(1);
  EXPECT_EQ(game::ThirdPersonInput::inst.get(), input);
  // The offset is added in world axes at angle 0: hero (3, 1, -2) puts the camera at (-2.5, 3.5,
  // -2).
  EXPECT_TRUE(engine::near(cam->transform().position(), hero_at + engine::Vec3{-5.5f, 2.5f, 0}));
  // The camera aims 2 above the hero's origin, so the direction here is (5.5, -0.5, 0) before it
  // is normalised.
  const engine::Vec3 look = (hero_at + engine::Vec3{0, 2, 0} - cam->transform().position()).normalized();
  EXPECT_TRUE(engine::near(cam->transform().forward(), look));
}

TEST_F(HeroInput, DragTurnsTheCameraAroundTheHero) {
  build({0, 0, 0});
  input->CameraAngleSpeed = 0.5f;
  // The angle grows by pixels times CameraAngleSpeed: 180 * 0.5 = 90.
  field->add_drag(180, 0);  // 90 degrees
  w.frames(1);
  EXPECT_FLOAT_EQ(input->CameraAngle, 90);
  EXPECT_TRUE(engine::near(cam->transform().position(),
                           engine::Quat::axis_angle(engine::Vec3::up(), 90) * engine::Vec3{-5.5f, 2.5f, 0}));
  // The point (0, 2.5, 0) is on the turning axis at camera height, so this distance is the radius,
  // which a turn must keep.
  EXPECT_NEAR(engine::distance(cam->transform().position(), {0, 2.5f, 0}), 5.5f, 1e-4f);
  w.frames(1);
  EXPECT_FLOAT_EQ(input->CameraAngle, 90) << "a drag counts in its own frame only";
}

TEST_F(HeroInput, StickDrivesTheCharacter) {
  build({0, 0, 0});
  // Two different values, one negative, would reveal swapped axes or a lost sign.
  stick->set_value(-0.25f, 0.5f);
  w.frames(1);
  EXPECT_FLOAT_EQ(hero->horizontal, -0.25f);
  EXPECT_FLOAT_EQ(hero->vertical, 0.5f);
  stick->release();
  // The character's values follow the stick back to zero, so the last push does not linger after
  // release.
  w.frames(1);
  EXPECT_FLOAT_EQ(hero->horizontal, 0);
  EXPECT_FLOAT_EQ(hero->vertical, 0);
}

}  // namespace
