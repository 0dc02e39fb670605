#pragma once
// On each garage car: its four ratings, 0 to 1, shown on the car selection panel's bars
// whenever the car is shown.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class carPABC : public engine::Behaviour {
 public:
  float Pwrr = 0, Acc = 0, Brk = 0, Cnt = 0;

  void awake() override;
  void on_enable() override;

  static void reflect(engine::TypeBuilder<carPABC>& t);

 private:
  void show_ratings();
};

}  // namespace game
