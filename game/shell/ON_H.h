#pragma once
// The rating popup's close operations: hide the thank-you message, hide the popup
// and let the menu close what it keeps for later.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class ON_H : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rate;   // the rating popup
  engine::Ref<engine::GameObject> thnku;  // its thank-you message

  void on_disable() override;

  void Thank_u();
  void rate_off();

  static void reflect(engine::TypeBuilder<ON_H>& t);
};

}  // namespace game
