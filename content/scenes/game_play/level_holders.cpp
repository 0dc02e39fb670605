// The three level holders at the scene's origin, one per level set, and the template
// lists built from the shipped level files. A level file that is missing or bad leaves
// its entry empty, and the controller then creates no level for it.
#include "content/levels/level_template.h"
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/main_menu/menu_panels.h"

namespace content::scenes::game_play {

void add_level_holders(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui) {
  ui.levels_handler = w.create_object("levels_handler", &root).ref();
  ui.levelsdeadly_handler = w.create_object("levelsdeadly_handler", &root).ref();
  ui.levels2_handler = w.create_object("levels2_handler", &root).ref();
  // As many entries as the menu has level buttons.
  ui.levels = levels::level_templates(0, main_menu::kStuntLevels);
  ui.levelsdeadly = levels::level_templates(1, main_menu::kDeadlyLevels);
  ui.levels2 = levels::level_templates(2, main_menu::kMode2Levels);
}

}  // namespace content::scenes::game_play
