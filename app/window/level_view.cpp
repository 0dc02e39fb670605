// The level view: a level file shown in the window without playing it.
#include <iostream>

#include "app/temp_dir.h"
#include "app/window/window.h"
#include "content/build_list.h"
#include "content/levels/level_loader.h"
#include "content/scenes/level_view_scene.h"

namespace app {

int run_level_view(const Options& options) {
  int mode = 0, index = 0;
  // A file of another name (a level being drafted) is shown as stunt level 1.
  if (!content::levels::level_slot_from_path(options.level_file, mode, index)) mode = index = 0;
  content::levels::LevelLoad load = content::levels::load_level_file(options.level_file, mode, index);
  if (!load.level) {
    std::cerr << load.error << '\n';
    return 1;
  }
  std::cout << "level view: " << load.level->title << " (" << load.level->pieces.size()
            << " pieces); W/S/A/D move, R/F up and down, arrows turn, Shift faster, F12 screenshot, Esc quits\n";
  SessionOptions s;
  // The viewer stores nothing of a player's: its session lives in a folder of its own.
  s.data_dir = options.data_dir_given ? options.data_dir : make_temp_dir("stuntworks-level-view");
  s.seed = options.seed;
  s.fps = options.fps;
  s.register_types = content::register_types;
  const content::levels::LevelInfo level = *load.level;
  s.build_list = [level] { return content::scenes::level_view_build_list(level); };
  return run_window(std::move(s), true);
}

}  // namespace app
