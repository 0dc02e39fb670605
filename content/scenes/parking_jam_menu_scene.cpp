// The parking-jam menu: its level list opens "Game".
#include "content/scenes/scenes.h"

namespace content::scenes {

void build_parking_jam_menu(engine::World& w) {
  add_scene_root(w, kParkingJamMenu);
  add_main_camera(w);
}

}  // namespace content::scenes
