// "GamePlay": the car and bicycle levels.
#include "content/scenes/scenes.h"

namespace content::scenes {

void build_game_play(engine::World& w) {
  add_scene_root(w, kGamePlay);
  add_main_camera(w);
}

}  // namespace content::scenes
