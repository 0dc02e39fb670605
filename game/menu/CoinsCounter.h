#pragma once
// A label that counts up to a coin amount. It only shows numbers: the stored balance
// is paid elsewhere.
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class CoinsCounter : public engine::Behaviour {
 public:
  std::int32_t LevelReward = 1;
  engine::Ref<engine::Text> LevelRewardText;
  std::int32_t Speed = 0;
  std::int32_t LevelRewardTargetAmout = 2500;
  engine::Ref<engine::AudioSource> CountSound;  // may be empty

  void on_enable() override;
  engine::Routine CountUp();

  static void reflect(engine::TypeBuilder<CoinsCounter>& t);
};

}  // namespace game
