#pragma once
// Turns a camera round a point while one of its direction buttons is held.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class camorbit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vec3 point{};
  float x = 0;  // degrees per frame, before the quarter scaling
  bool up = false, down = false, left = false, right = false;
  float speedMod = 0.9f, cameraRotateSpeed = 5, y = 0, rotatio = 0;

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<camorbit>& t);

 private:
  void rotate_around(engine::Vec3 axis, float degrees);
};

}  // namespace game
