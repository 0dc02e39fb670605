// Placeholder panels until their screens are built.
#include "content/scenes/main_menu/main_menu_parts.h"

namespace content::scenes::main_menu {

engine::GameObject& add_profile_editor(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("ProfilePanel", &canvas);
  panel.set_active(false);
  return panel;
}

engine::GameObject& add_first_start_screen(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("FirstStartPanel", &canvas);
  panel.set_active(false);
  return panel;
}

}  // namespace content::scenes::main_menu
