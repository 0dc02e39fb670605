#pragma once
// A lock over a mode button that a rewarded advert removes: the unlock is stored under
// "Mode" followed by the mode's name and keeps the lock away from then on.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "game/placements/new_AD_Call.h"

namespace game {

class Mode_Ads : public engine::Behaviour {
 public:
  std::string ModeName;
  engine::Ref<new_AD_Call> Ad;

  void on_enable() override;

  void OnClick();
  void Watch_Now();

  static void reflect(engine::TypeBuilder<Mode_Ads>& t);

 private:
  std::string key() const { return "Mode" + ModeName; }
};

}  // namespace game
