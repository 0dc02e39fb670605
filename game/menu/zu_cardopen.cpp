/*
 * Plays the pack opening as a chain of timed steps, started by Startani. Each step shows its
 * object, plays its sound and schedules the next by name, so the collect button appears 2.8
 * seconds after the start. The names given to invoke match the op names in reflect. The chain
 * leaves the flare on; packed_open puts it out.
 */
#include "game/menu/zu_cardopen.h"

#include "engine/log/console.h"

namespace game {

void zu_cardopen::Startani() {
  openflare->set_active(true);
  open_packet->play();
  engine::console().log("---------------AnimDone");
  invoke("card_appear", 2.f);
}

void zu_cardopen::card_appear() {
  cardopen_show->set_active(true);
  move2->play();
  invoke("car_select_play", 0.8f);
}

void zu_cardopen::car_select_play() {
  card_select->play();
  cardbtn->set_active(true);
}

void zu_cardopen::packed_open() { openflare->set_active(false); }

void zu_cardopen::reflect(engine::TypeBuilder<zu_cardopen>& t) {
  t.field("openflare", &zu_cardopen::openflare)
      .field("cardopen_show", &zu_cardopen::cardopen_show)
      .field("cardbtn", &zu_cardopen::cardbtn)
      .field("open_packet", &zu_cardopen::open_packet)
      .field("move2", &zu_cardopen::move2)
      .field("card_select", &zu_cardopen::card_select)
      .op("Startani", &zu_cardopen::Startani)
      .op("card_appear", &zu_cardopen::card_appear)
      .op("car_select_play", &zu_cardopen::car_select_play)
      .op("packed_open", &zu_cardopen::packed_open);
}

}  // namespace game
