/*
 * Enables the Animation on one of M1 and M2 and disables it on the other, chosen by "fmode".
 * Showing the object runs Anim_on(0).
 */
#include "game/menu/On_Enable_1st.h"

#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/store/prefs_store.h"

namespace game {
namespace {

// An empty reference or an object without an Animation is skipped.
void pulse(const engine::Ref<engine::GameObject>& button, bool on) {
  engine::GameObject* o = button.get();
  if (auto* anim = o ? o->get_component<engine::Animation>() : nullptr) anim->set_enabled(on);
}

}  // namespace

// Acts on the stored mode before replacing it, so `a` decides the next call, not this one:
// Anim_on(1) with "fmode" 0 pulses M1, and the call after it pulses M2.
void On_Enable_1st::Anim_on(std::int32_t a) {
  engine::PrefsStore& prefs = world().prefs();
  switch (prefs.get_int("fmode")) {
    case 0:
      pulse(M1, true);
      pulse(M2, false);
      break;
    case 1:
      pulse(M2, true);
      pulse(M1, false);
      break;
    default: break;
  }
  prefs.set_int("fmode", a);
}

void On_Enable_1st::on_enable() { Anim_on(0); }

void On_Enable_1st::reflect(engine::TypeBuilder<On_Enable_1st>& t) {
  t.field("M1", &On_Enable_1st::M1).field("M2", &On_Enable_1st::M2).op("Anim_on", &On_Enable_1st::Anim_on);
}

}  // namespace game
