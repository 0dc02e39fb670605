#pragma once
// A small touch-drag input: after every frame's updates it reads the primary pointer
// and raises started (with the screen point), moved (with a tenth of the frame's drag
// in screen pixels) and released. The garage's orbit camera listens to it.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vec3.h"
#include "engine/reflect/registry.h"

namespace game {

class TouchController : public engine::Behaviour {
 public:
  // 2-D values as (x, y, 0).
  std::vector<std::function<void(engine::Vec3)>> EventTouchStarted;
  std::vector<std::function<void(engine::Vec3)>> EventTouchMoved;
  std::vector<std::function<void()>> EventTouchReleased;
  engine::Vec3 _delta{};
  engine::Vec3 MouseStart{};
  bool FirstClick = true;

  void start() override;
  void late_update() override;

  static void reflect(engine::TypeBuilder<TouchController>& t);
};

}  // namespace game
