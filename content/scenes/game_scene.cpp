// "Game": the parking-jam puzzle levels.
#include "content/scenes/scenes.h"

namespace content::scenes {

void build_game(engine::World& w) {
  add_scene_root(w, kGame);
  add_main_camera(w);
}

}  // namespace content::scenes
