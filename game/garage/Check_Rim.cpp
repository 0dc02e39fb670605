#include "game/garage/Check_Rim.h"

namespace game {
namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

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
