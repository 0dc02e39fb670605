/*
 * Keeps one spoiler part visible on a car model. Enabling shows the index stored for carnumber,
 * then a poll every 0.1 s switches to the customisation screen's spoilernum whenever that screen
 * exists.
 */
#include "game/garage/spolier_on.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/garage/rims_on.h"
#include "game/garage/zu_customization.h"

namespace game {

void spolier_on::on_enable() {
  instance = *this;
  spoliercurrnt = world().prefs().get_int("CarSpoiler_" + std::to_string(carnumber));
  Spolier_on(spoliercurrnt);
  // A model can be enabled many times; without this cancel each enable would add another repeating
  // poll.
  cancel_invoke("follow_preview");
  invoke_repeating("follow_preview", 0.1f, 0.1f);
}

void spolier_on::follow_preview() {
  if (zu_customization* c = zu_customization::instance.get()) Spolier_on(c->spoilernum);
}

void spolier_on::Spolier_on(std::int32_t i) { show_only(spolier, i); }

void spolier_on::reflect(engine::TypeBuilder<spolier_on>& t) {
  t.instance("instance", &instance)
      .field("carnumber", &spolier_on::carnumber)
      .field("spolier", &spolier_on::spolier)
      .field("spoliercurrnt", &spolier_on::spoliercurrnt)
      .op("Spolier_on", &spolier_on::Spolier_on)
      .op("follow_preview", &spolier_on::follow_preview);
}

}  // namespace game
