#pragma once
// The nitro button of the driving canvas: holding it presses the vehicle controller's
// nitro button and shows the afterburner flame.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/vehicle/DriveButton.h"

namespace game {

class nos : public engine::Behaviour {
 public:
  engine::Ref<platform::DriveButton> NOSButton;
  engine::Ref<engine::GameObject> afterburn;

  // A finger comes down on / lifts off the button.
  void OnPointerDown();
  void OnPointerUp();

  static void reflect(engine::TypeBuilder<nos>& t);
};

}  // namespace game
