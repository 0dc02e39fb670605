#pragma once
// A transitional panel: it shows an interstitial (and, unless told not to, the medium
// banner), then closes itself and opens the next panel. Without a network it hands
// over at once; on a panel shown while the game is paused it runs on real time.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"

namespace game {

class Load_Reward : public engine::Behaviour {
 public:
  float tIme = 6.f;
  engine::Ref<engine::GameObject> This_P;
  engine::Ref<engine::GameObject> Next_P;
  bool AD = false;
  bool PausePanel = false;
  bool notShowMedRec = false;

  void on_enable() override;
  void on_disable() override;

  void skip();
  void task1();
  void task2();
  void chk();
  engine::Routine ShowAdsOnRealTime();

  static void reflect(engine::TypeBuilder<Load_Reward>& t);
};

}  // namespace game
