#pragma once
// Pieces the two parking-jam scenes share: a panel, a captioned button and a loading
// panel whose bar opens a scene.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace content::scenes::jam {

engine::GameObject& add_panel(engine::World& w, engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, bool shown);
engine::Button& add_button(engine::World& w, engine::GameObject& parent, const std::string& name,
                           engine::LayoutRect rect, const std::string& caption);
// Hidden until shown; then its bar fills in about a second and `scene` opens.
engine::GameObject& add_loading(engine::World& w, engine::GameObject& parent, const std::string& name,
                                const char* scene);

}  // namespace content::scenes::jam
