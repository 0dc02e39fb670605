#pragma once
// Another nitro button binding: presses and releases the vehicle controller's nitro button.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "platform/vehicle/DriveButton.h"

namespace game {

class NoS_On : public engine::Behaviour {
 public:
  engine::Ref<platform::DriveButton> rcc;

  void Press_N();
  void unPress_N();

  static void reflect(engine::TypeBuilder<NoS_On>& t);
};

}  // namespace game
