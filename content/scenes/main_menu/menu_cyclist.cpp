// Placeholder until the menu's cyclist is built.
#include "content/scenes/main_menu/main_menu_parts.h"

namespace content::scenes::main_menu {

engine::GameObject& add_menu_cyclist(engine::World& w, engine::GameObject& parent) {
  return w.create_object("Cycle", &parent);
}

}  // namespace content::scenes::main_menu
