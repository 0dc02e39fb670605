#pragma once
// Timed switching around a panel: `OnDelay` seconds of game time after the panel opens
// the `On` objects are shown, `OffDelay` seconds after it the `Off` objects hidden; when
// the panel closes they go back as it found them.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class ObjectOnOff : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> On;
  std::vector<engine::Ref<engine::GameObject>> Off;
  float OnDelay = 0.f;
  float OffDelay = 0.f;
  bool JustOn = false;
  bool JustOff = false;

  void on_enable() override;
  void on_disable() override;

  static void reflect(engine::TypeBuilder<ObjectOnOff>& t);

 private:
  engine::Routine switch_after(float delay, bool to_active);
};

}  // namespace game
