#include "game/garage/carPABC.h"

#include "game/garage/carsel.h"

namespace game {

void carPABC::awake() { show_ratings(); }
void carPABC::on_enable() { show_ratings(); }

void carPABC::show_ratings() {
  carsel* panel = carsel::inst.get();
  if (!panel) return;
  // Emptied first, so the bars never mix two cars' ratings.
  panel->change_PABC(0, 0, 0, 0);
  panel->change_PABC(Pwrr, Acc, Brk, Cnt);
}

void carPABC::reflect(engine::TypeBuilder<carPABC>& t) {
  t.field("Pwrr", &carPABC::Pwrr).field("Acc", &carPABC::Acc).field("Brk", &carPABC::Brk).field("Cnt", &carPABC::Cnt);
}

}  // namespace game
