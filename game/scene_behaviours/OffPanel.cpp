#include "game/scene_behaviours/OffPanel.h"

namespace game {

void OffPanel::on_disable() {
  // Also runs while a scene is torn down, when the object may be gone already.
  if (auto* obj = OffObject.get()) obj->set_active(false);
}

void OffPanel::reflect(engine::TypeBuilder<OffPanel>& t) { t.field("OffObject", &OffPanel::OffObject); }

}  // namespace game
