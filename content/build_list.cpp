#include "content/build_list.h"

#include "content/scenes/scenes.h"
#include "game/game_types.h"

namespace content {

// The ad manager treats index 0 and indexes 2 to 5 specially, so the order is fixed:
// start-up first, the menu second, the play scenes after it.
std::vector<engine::SceneEntry> build_list() {
  using namespace scenes;
  return {
      {kSplash, build_splash},
      {kMainMenu, build_main_menu},
      {kGamePlay, build_game_play},
      {kGame, build_game},
      {kParkingJamMenu, build_parking_jam_menu},
  };
}

void register_types() { game::register_types(); }

const char* data_dir() { return STUNTWORKS_CONTENT_DIR; }

}  // namespace content
