/*
 * Swaps two objects for Collect on enable, then hides Collect through a call delayed three
 * seconds.
 */
#include "game/menu/Collect_Card.h"

namespace game {

void Collect_Card::on_enable() {
  RewardBtn->set_active(false);
  PopText->set_active(false);
  Collect->set_active(true);
  invoke("txt_off", 3.f);
}

// RewardBtn and PopText stay inactive; this class never turns them back on.
void Collect_Card::txt_off() { Collect->set_active(false); }

void Collect_Card::reflect(engine::TypeBuilder<Collect_Card>& t) {
  t.field("Collect", &Collect_Card::Collect)
      .field("PopText", &Collect_Card::PopText)
      .field("RewardBtn", &Collect_Card::RewardBtn)
      .op("txt_off", &Collect_Card::txt_off);
}

}  // namespace game
