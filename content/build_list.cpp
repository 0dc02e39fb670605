#include "content/build_list.h"

#include <filesystem>
#include <string>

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

// An installed game keeps its data beside the program (PREFIX/bin/stuntworks and
// PREFIX/share/stuntworks/data); a build runs from the checkout's own data folder.
const char* data_dir() {
  static const std::string dir = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "stuntworks" / "data";
      if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return std::string(STUNTWORKS_CONTENT_DIR);
  }();
  return dir.c_str();
}

}  // namespace content
