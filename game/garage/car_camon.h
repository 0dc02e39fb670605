#pragma once
// Switches from the menu camera to the car selection camera whenever its object is
// shown (the car selection panel, however it was opened).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class car_camon : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> maincam, selection_cam;

  void on_enable() override;

  static void reflect(engine::TypeBuilder<car_camon>& t);
};

}  // namespace game
