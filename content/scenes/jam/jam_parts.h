#pragma once
// Pieces the parking-jam scenes share: a panel and a loading panel whose bar opens a
// scene.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content::scenes::jam {

engine::GameObject& add_panel(engine::World& w, engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, bool shown);
// Hidden until shown; then its bar fills in about a second and `scene` opens.
engine::GameObject& add_loading(engine::World& w, engine::GameObject& parent, const std::string& name,
                                const char* scene);

}  // namespace content::scenes::jam
