/*
 * Puts together the full-canvas image panels of the parking-jam scenes and, on top of one, a
 * loading screen whose bar, percentage text and driving component are wired to each other.
 */
#include "content/scenes/jam/jam_parts.h"

#include "content/scenes/widget_parts.h"
#include "game/shell/Loading_Bar.h"

namespace content::scenes::jam {

engine::GameObject& add_panel(engine::World& w, engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, bool shown) {
  return add_image(w, parent, name, sprite, {0, 0, 1920, 1080}, shown).game_object();
}

engine::GameObject& add_loading(engine::World& w, engine::GameObject& parent, const std::string& name,
                                const char* scene) {
  // Built hidden, with the bar component on the panel itself, so a caller starts the loading just
  // by activating the returned object.
  engine::GameObject& panel = add_panel(w, parent, name, "loading_background", false);
  engine::Slider& slider = add_progress_bar(w, panel, "slider", {360, 900, 1200, 40});
  engine::Text& label = add_text(w, panel, "displayText", "0%", 40, {860, 830, 200, 60});
  auto& bar = panel.add_component<game::Loading_Bar>();
  bar.Next_Scene = scene;
  bar.slider = slider;
  bar.displayText = label;
  // 100 / 60 is about 1.67, and sixty such steps make 100.
  bar.Speed = 100.f / 60;  // full in a second at 60 frames per second
  return panel;
}

}  // namespace content::scenes::jam
