#pragma once
// The garage's orbit camera: a finger (or mouse) drag turns it round the car; left
// alone for 5 s it turns slowly by itself, one degree a second. It listens to the
// screen's touch input (its moves are a tenth of the finger's pixels a frame), and only
// to drags that went down on its drag area: a press on a button or another widget over
// the area turns nothing.
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"
#include "game/garage/Orbitable.h"
#include "game/parking_jam/TouchController.h"
#include "platform/character/TouchField.h"

namespace game {

class HangarCamera : public Orbitable {
 public:
  engine::Ref<TouchController> _touchController;
  // Where a drag has to start; without one every drag counts.
  engine::Ref<platform::TouchField> _dragArea;
  engine::Ref<engine::GameObject> _cameraTarget;
  float _camRotationX = 0, _camRotationY = 0;  // wanted yaw and pitch, degrees
  float _idleTimer = 0;                        // seconds since the last drag

  static constexpr float kIdleWait = 5;

  void start() override;
  void update() override;
  // One finger movement: dx across, dy up.
  void OnDrag(float dx, float dy);

  static void reflect(engine::TypeBuilder<HangarCamera>& t);

 private:
  // The touch input's move, in screen pixels (y down).
  void touch_moved(engine::Vec3 delta);
};

}  // namespace game
