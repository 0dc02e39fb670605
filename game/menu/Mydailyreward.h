#pragma once
// The seven-day reward ladder of the main menu. Each claim pays the day whose flag is
// set, marks the day claimed and moves the flag on; after day 7 the ladder stays on
// day 8, which pays nothing.
#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"

namespace game {

class Mydailyreward : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> claimbtn;
  engine::Ref<engine::GameObject> d1claimed, d2claimed, d3claimed, d4claimed, d5claimed, d6claimed, d7claimed;
  bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false, d6 = false, d7 = false, d8 = false;
  engine::Ref<engine::Text> rewardText;

  void start() override;
  void Getreward();

  static void reflect(engine::TypeBuilder<Mydailyreward>& t);

 private:
  std::array<bool*, 8> flags();
  std::array<engine::Ref<engine::GameObject>*, 7> marks();
  void pay_day(int day);
};

// Asks the main menu, when there is one, to show the stored balance again.
void refresh_menu_coins();

}  // namespace game
