/*
 * Plays the click through btn and exposes both Click and the live instance to reflection.
 */
#include "game/shell/Btn_Click.h"

namespace game {

void Btn_Click::Click() { btn->play(); }

void Btn_Click::reflect(engine::TypeBuilder<Btn_Click>& t) {
  t.instance("inst", &Btn_Click::inst).field("btn", &Btn_Click::btn).op("Click", &Btn_Click::Click);
}

}  // namespace game
