/*
 * Leaves the play button shown, the reward marker hidden and v at 1 on awake and on each enable,
 * whatever their state was before.
 */
#include "game/garage/Check_Rim.h"

#include "game/garage/garage_store.h"

namespace game {

using garage::show;

void Check_Rim::awake() { check(); }
void Check_Rim::on_enable() { check(); }

void Check_Rim::check() {
  v = 0;
  show(play, false);
  show(reward, false);
  v = 1;
  show(play, true);
  show(reward, false);
}

void Check_Rim::reflect(engine::TypeBuilder<Check_Rim>& t) {
  t.field("play", &Check_Rim::play).field("reward", &Check_Rim::reward).field("v", &Check_Rim::v);
}

}  // namespace game
