#include "game/menu/CoinsCounter.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Additions that stop at the largest count instead of wrapping round to a negative one
// (a label shown often enough doubles its target past what 32 bits hold).
std::int32_t add_capped(std::int32_t a, std::int32_t b) { return a > kMax - b ? kMax : a + b; }

}  // namespace

void CoinsCounter::on_enable() {
  LevelRewardTargetAmout = add_capped(LevelRewardTargetAmout, LevelRewardTargetAmout);
  start_routine(CountUp());
}

engine::Routine CoinsCounter::CountUp() {
  LevelReward = 1;
  co_await engine::wait_seconds(1.5);
  Speed = 3;
  if (auto* s = CountSound.get()) s->play();
  while (LevelReward < LevelRewardTargetAmout) {
    LevelReward = add_capped(LevelReward, 5 * Speed);
    if (auto* label = LevelRewardText.get())
      label->set_text(std::to_string(std::min(LevelReward, LevelRewardTargetAmout)));
    co_await engine::next_frame();
  }
  if (auto* s = CountSound.get()) s->pause();
  co_await engine::wait_seconds(0.5);
}

void CoinsCounter::reflect(engine::TypeBuilder<CoinsCounter>& t) {
  t.field("LevelReward", &CoinsCounter::LevelReward)
      .field("LevelRewardText", &CoinsCounter::LevelRewardText)
      .field("Speed", &CoinsCounter::Speed)
      .field("LevelRewardTargetAmout", &CoinsCounter::LevelRewardTargetAmout)
      .field("CountSound", &CoinsCounter::CountSound)
      .op("CountUp", &CoinsCounter::CountUp);
}

}  // namespace game
