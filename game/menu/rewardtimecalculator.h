#pragma once
// The countdown between two daily claims. The claim stores its moment under
// "claimTime" (see RealClock.h for the text form) and 1 under "T"; every frame while
// "T" reads 1 the time left is shown as "hours : minutes : seconds", starting at
// "23 : 59 : 60", and the claim button comes back once under two minutes are left.
//
// The wait is measured as real time since the full stored moment, so a claim late in
// the evening runs out the next evening like any other. A "claimTime" that cannot be
// read ends the countdown at once; a clock that reads earlier than the claim starts
// the wait again from now, so neither can hold the button back for ever.
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class rewardtimecalculator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> claimbtn;
  engine::Ref<engine::Text> timecalculator;
  std::string timenow;

  void update() override;
  void ClaimTime();

  // The countdown text for `elapsed` seconds since the claim (0 <= elapsed).
  static std::string countdown_text(std::int64_t elapsed);
  // Seconds after the claim at which the claim button comes back: the moment the
  // hours shown reach 0 and the minutes shown 1.
  static constexpr std::int64_t kEndSeconds = 23 * 3600 + 58 * 60;

  static void reflect(engine::TypeBuilder<rewardtimecalculator>& t);

 private:
  void end_countdown();
};

}  // namespace game
