#include "game/parking_jam/ThirdPersonInput.h"

#include "engine/math/quat.h"

namespace game {

namespace {

// The camera sits behind the hero at angle 0: 5.5 back along -x and 2.5 up.
constexpr engine::Vec3 kCameraOffset{-5.5f, 2.5f, 0};
// The camera looks at a point this high above the hero's feet.
constexpr float kLookHeight = 2;

}  // namespace

void ThirdPersonInput::awake() { inst = engine::Ref<ThirdPersonInput>(this); }

engine::Vec3 ThirdPersonInput::camera_position(engine::Vec3 hero, float angle) {
  return hero + engine::Quat::axis_angle(engine::Vec3::up(), angle) * kCameraOffset;
}

void ThirdPersonInput::update() {
  auto* control = Control.get();
  if (auto* stick = LeftJoystick.get(); control) {
    control->horizontal = stick ? stick->horizontal() : 0.f;
    control->vertical = stick ? stick->vertical() : 0.f;
  }
  if (auto* field = TouchField.get()) CameraAngle += field->drag_x() * CameraAngleSpeed;

  auto* cam = cameraa.get();
  if (!cam) return;
  // The hero is the character controller's object; without one, this component's own.
  engine::Vec3 hero = control ? control->transform().position() : transform().position();
  cam->transform().set_position(camera_position(hero, CameraAngle));
  cam->transform().look_at(hero + engine::Vec3::up() * kLookHeight, engine::Vec3::up());
}

void ThirdPersonInput::reflect(engine::TypeBuilder<ThirdPersonInput>& t) {
  t.instance("inst", &ThirdPersonInput::inst)
      .field("LeftJoystick", &ThirdPersonInput::LeftJoystick)
      .field("TouchField", &ThirdPersonInput::TouchField)
      .field("Control", &ThirdPersonInput::Control)
      .field("cameraa", &ThirdPersonInput::cameraa)
      .field("CameraAngle", &ThirdPersonInput::CameraAngle)
      .field("CameraAngleSpeed", &ThirdPersonInput::CameraAngleSpeed);
}

}  // namespace game
