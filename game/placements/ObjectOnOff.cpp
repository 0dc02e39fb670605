/*
 * Switches two lists of objects after separate delays and sets them the opposite way on closing.
 * JustOn and JustOff enable the two halves independently.
 */
#include "game/placements/ObjectOnOff.h"

namespace game {
namespace {

void set_all(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  // Empty references in the list are skipped.
  for (auto& o : objects)
    if (engine::GameObject* obj = o.get()) obj->set_active(active);
}

}  // namespace

void ObjectOnOff::on_enable() {
  if (JustOn) start_routine(switch_after(OnDelay, true));
  if (JustOff) start_routine(switch_after(OffDelay, false));
}

// The closing state is fixed, not remembered: On objects end hidden and Off objects shown, even if
// the panel closes before a delay has run out.
void ObjectOnOff::on_disable() {
  if (JustOn) set_all(On, false);
  if (JustOff) set_all(Off, true);
}

engine::Routine ObjectOnOff::switch_after(float delay, bool to_active) {
  co_await engine::wait_seconds(delay);
  set_all(to_active ? On : Off, to_active);
}

void ObjectOnOff::reflect(engine::TypeBuilder<ObjectOnOff>& t) {
  t.field("On", &ObjectOnOff::On)
      .field("Off", &ObjectOnOff::Off)
      .field("OnDelay", &ObjectOnOff::OnDelay)
      .field("OffDelay", &ObjectOnOff::OffDelay)
      .field("JustOn", &ObjectOnOff::JustOn)
      .field("JustOff", &ObjectOnOff::JustOff);
}

}  // namespace game
