#include "game/shell/ON_H.h"

#include "game/menu/GameMenu.h"

namespace game {
namespace {

// Outside the menu (or while it is being torn down) there is no menu and nothing to close.
void menu_later() {
  if (GameMenu* menu = GameMenu::inst.get()) menu->Later();
}

}  // namespace

void ON_H::on_disable() {
  Thank_u();
  menu_later();
}

void ON_H::Thank_u() { thnku->set_active(false); }

void ON_H::rate_off() {
  rate->set_active(false);
  menu_later();
}

void ON_H::reflect(engine::TypeBuilder<ON_H>& t) {
  t.field("rate", &ON_H::rate)
      .field("thnku", &ON_H::thnku)
      .op("Thank_u", &ON_H::Thank_u)
      .op("rate_off", &ON_H::rate_off);
}

}  // namespace game
