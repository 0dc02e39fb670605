#pragma once
// The walking hero of the car levels: the on-screen stick walks the character, a drag
// over the screen turns the camera around it, and the camera keeps looking at the hero.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/character/Joystick.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/TouchField.h"

namespace game {

class ThirdPersonInput : public engine::Behaviour {
 public:
  static inline engine::Ref<ThirdPersonInput> inst;

  engine::Ref<platform::Joystick> LeftJoystick;
  engine::Ref<platform::TouchField> TouchField;
  engine::Ref<platform::ThirdPersonCharacter> Control;
  engine::Ref<engine::GameObject> cameraa;
  float CameraAngle = 0;        // degrees about the world up axis
  float CameraAngleSpeed = 0.2f;  // degrees per canvas pixel of drag

  void awake() override;
  void update() override;

  // Where the camera stands for a hero at `hero` and a camera angle of `angle` degrees.
  static engine::Vec3 camera_position(engine::Vec3 hero, float angle);

  static void reflect(engine::TypeBuilder<ThirdPersonInput>& t);
};

}  // namespace game
