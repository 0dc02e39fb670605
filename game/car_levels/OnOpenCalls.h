#pragma once
// Fires its calls each time its panel opens: the result panel starts its stars and
// count-up by itself, as the panel's opening animation did on the phone.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/binding.h"

namespace game {

class OnOpenCalls : public engine::Behaviour {
 public:
  // Set by the scene builder, as a button's clicks are.
  std::vector<engine::Binding> on_open;

  void on_enable() override;
};

}  // namespace game
