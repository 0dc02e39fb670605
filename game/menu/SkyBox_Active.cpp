/*
 * Picks one of six sky names at random when the object awakes, and keeps it in ActiveSky whether
 * or not a dome is there to wear it.
 */
#include "game/menu/SkyBox_Active.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void SkyBox_Active::awake() {
  // The range below includes both ends, so 0 to 5 must match the six entries here.
  const std::string* skies[] = {&Classic, &Day, &Clude, &Rain, &Night, &SB_6};
  ActiveSky = *skies[world().random().range_inclusive(0, 5)];
  // A sky dome on the same object wears the chosen material.
  if (auto* dome = get_component<engine::MeshRenderer>()) dome->material = ActiveSky;
}

void SkyBox_Active::reflect(engine::TypeBuilder<SkyBox_Active>& t) {
  t.field("Classic", &SkyBox_Active::Classic)
      .field("Day", &SkyBox_Active::Day)
      .field("Clude", &SkyBox_Active::Clude)
      .field("Rain", &SkyBox_Active::Rain)
      .field("Night", &SkyBox_Active::Night)
      .field("SB_6", &SkyBox_Active::SB_6)
      .field("ActiveSky", &SkyBox_Active::ActiveSky);
}

}  // namespace game
