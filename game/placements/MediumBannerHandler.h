#pragma once
// Shows the medium banner bottom-left while its object is active.
#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class MediumBannerHandler : public engine::Behaviour {
 public:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace game
