#pragma once
// Banner refresher on gameplay panels: the first activation of any of them in a run,
// and every third after it (1st, 4th, 7th, ...), throws the medium banner away for a
// fresh one, gives the small banner its upgrade and, 6 s of game time later, shows the
// small banner at the top again.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/reflect/registry.h"

namespace game {

class Gameplay_MB : public engine::Behaviour {
 public:
  static inline std::int32_t dsty_MRban = 0;  // shared by every Gameplay_MB for the run
  std::int32_t val = 0;

  void on_enable() override;

  void Btn_Next();
  void callMRb();

  static void reflect(engine::TypeBuilder<Gameplay_MB>& t);
};

}  // namespace game
