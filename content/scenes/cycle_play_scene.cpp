// "GamePlay" as a bicycle level. The level controller sits on the scene's root object;
// the parts build everything it, the rider and the level's fail zones reach.
#include "content/scenes/cycle_play/cycle_play_parts.h"
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/scenes.h"

namespace content::scenes {

void build_cycle_play(engine::World& w) {
  using namespace cycle_play;
  engine::World::BuildScope scope(w);
  engine::GameObject& root = add_scene_root(w, kGamePlay);
  auto& m = root.add_component<game::CicleGameManager>();
  m.lifes_int = kStartLives;
  add_cycle_world(w, root, m);
  add_riders(w, root, m);
  add_cycle_canvas(w, root, m);
  bind_riding_buttons(m);
  placements::place_cycle_level(w, root, m);
}

}  // namespace content::scenes
