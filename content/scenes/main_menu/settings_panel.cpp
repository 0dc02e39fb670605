// Placeholder panels until their screens are built.
#include "content/scenes/main_menu/main_menu_parts.h"

namespace content::scenes::main_menu {

engine::GameObject& add_settings_panel(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("SettingsPanel", &canvas);
  panel.set_active(false);
  return panel;
}

engine::GameObject& add_rating_popup(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = w.create_object("RatePopup", &canvas);
  panel.set_active(false);
  return panel;
}

}  // namespace content::scenes::main_menu
