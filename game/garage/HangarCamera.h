#pragma once
// The garage's orbit camera: a finger (or mouse) drag on the drag area turns it round
// the car; left alone for 5 s it turns slowly by itself, one degree a second.
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "game/garage/Orbitable.h"
#include "platform/character/TouchField.h"

namespace game {

class HangarCamera : public Orbitable {
 public:
  engine::Ref<platform::TouchField> _touchController;
  engine::Ref<engine::GameObject> _cameraTarget;
  float _camRotationX = 0, _camRotationY = 0;  // wanted yaw and pitch, degrees
  float _idleTimer = 0;                        // seconds since the last drag

  static constexpr float kIdleWait = 5;

  void start() override;
  void update() override;
  // One finger movement: dx across, dy up.
  void OnDrag(float dx, float dy);

  static void reflect(engine::TypeBuilder<HangarCamera>& t);
};

}  // namespace game
