// Placeholder panels until their screens are built.
#include "content/scenes/main_menu/main_menu_parts.h"

namespace content::scenes::main_menu {

engine::GameObject& add_daily_reward_panel(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("DailyRewardPanel", &canvas);
  panel.set_active(false);
  return panel;
}

engine::GameObject& add_reward_card_panel(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("RewardCardPanel", &canvas);
  panel.set_active(false);
  return panel;
}

}  // namespace content::scenes::main_menu
