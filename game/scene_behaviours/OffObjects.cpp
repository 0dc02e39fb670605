#include "game/scene_behaviours/OffObjects.h"

namespace game {

void OffObjects::on_enable() {
  // An entry whose object is gone is skipped; the rest still hide.
  for (auto& o : objects)
    if (auto* obj = o.get()) obj->set_active(false);
}

void OffObjects::reflect(engine::TypeBuilder<OffObjects>& t) { t.field("objects", &OffObjects::objects); }

}  // namespace game
