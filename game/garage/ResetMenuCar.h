#pragma once
// The menu's display car: whenever the trigger at the end of its road is shown or met
// by a collider (the car itself, arriving), the car goes back to the start of its path
// and drives it again.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/path/SplineMover.h"

namespace game {

class ResetMenuCar : public engine::Behaviour {
 public:
  engine::Ref<platform::SplineMover> Car;

  void on_enable() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<ResetMenuCar>& t);

 private:
  void restart();
};

}  // namespace game
