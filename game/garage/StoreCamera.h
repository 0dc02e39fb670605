#pragma once
// The garage camera: glides to one of four stand points, picked by which customisation
// strip is open, and slows down as it arrives.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class StoreCamera : public engine::Behaviour {
 public:
  static inline engine::Ref<StoreCamera> inst;

  // 0 paint view, 1 front view (also the rim view), 2 not used, 3 spoiler view.
  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::Ref<engine::GameObject> target;
  float distance = 0;
  engine::Ref<engine::GameObject> main_cam, rotate_cam;
  bool rotate_bool = false;
  engine::Ref<engine::GameObject> paint, rim, spoiler;

  void on_enable() override;
  void update() override;
  void changecam();
  void check_cam();

  static void reflect(engine::TypeBuilder<StoreCamera>& t);
};

}  // namespace game
