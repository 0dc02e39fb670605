/*
 * Shows the card on the first enable that finds isnextClick set; enables before that do not use up
 * the one showing.
 */
#include "game/garage/RewardCardOnNext.h"

#include "game/car_levels/GamePlayUI.h"

namespace game {

void RewardCardOnNext::on_enable() {
  if (Shown || !GamePlayUI::isnextClick) return;
  Shown = true;
  if (engine::GameObject* c = Card.get()) c->set_active(true);
}

void RewardCardOnNext::reflect(engine::TypeBuilder<RewardCardOnNext>& t) {
  t.field("Card", &RewardCardOnNext::Card).field("Shown", &RewardCardOnNext::Shown);
}

}  // namespace game
