#include "game/garage/rims_on.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/garage/zu_customization.h"

namespace game {

void show_only(const std::vector<engine::Ref<engine::GameObject>>& parts, std::int32_t i) {
  for (std::size_t k = 0; k < parts.size(); ++k)
    if (engine::GameObject* p = parts[k].get()) p->set_active(static_cast<std::int32_t>(k) == i);
}

void rims_on::on_enable() {
  instance = *this;
  tirecurrnt = world().prefs().get_int("CarRim_" + std::to_string(carnumber));
  Rim_on(tirecurrnt);
  // One follower per model, however often it is shown.
  cancel_invoke("follow_preview");
  invoke_repeating("follow_preview", 0.1f, 0.1f);
}

void rims_on::follow_preview() {
  // Only the garage has a customisation screen; in the levels the stored set stays.
  if (zu_customization* c = zu_customization::instance.get()) Rim_on(c->rimnum);
}

void rims_on::Rim_on(std::int32_t i) { show_only(tires, i); }

void rims_on::reflect(engine::TypeBuilder<rims_on>& t) {
  t.instance("instance", &instance)
      .field("carnumber", &rims_on::carnumber)
      .field("tires", &rims_on::tires)
      .field("tirecurrnt", &rims_on::tirecurrnt)
      .op("Rim_on", &rims_on::Rim_on)
      .op("follow_preview", &rims_on::follow_preview);
}

}  // namespace game
