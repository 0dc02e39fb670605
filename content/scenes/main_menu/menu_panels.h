#pragma once
// The menu's own panels (start panel, quit panel, mode panel, level panel, car
// selection) and the small widget helpers they share. Each builder fills the fields of
// the menu controller that name its objects.
#include <cstdint>
#include <string>

#include "content/scenes/widget_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/reflect/value.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/menu/GameMenu.h"

namespace content::scenes::main_menu {

inline constexpr std::int32_t kStuntLevels = 21;   // mode 0
inline constexpr std::int32_t kDeadlyLevels = 21;  // mode 1, also the time trial
inline constexpr std::int32_t kMode2Levels = 16;   // mode 2

// ---- widgets -------------------------------------------------------------------
// Pictures, texts and buttons come from widget_parts.h.
// A full-screen panel with a background picture.
engine::GameObject& add_panel(engine::World& w, engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, bool shown);

// ---- bindings ------------------------------------------------------------------
engine::Binding menu_call(game::GameMenu& menu, const std::string& operation, engine::Value argument = {});

// ---- panels --------------------------------------------------------------------
// The three level grids of the level panel, one per level set; the deadly grid serves
// the time trial too.
struct LevelGrids {
  engine::GameObject* stunts = nullptr;
  engine::GameObject* deadly = nullptr;
  engine::GameObject* mode2 = nullptr;
};

// The level panel (hidden): fills careerlevelPanel, stuntslvls, the button and lock
// lists, and binds Next and Back.
LevelGrids add_level_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu);
// The mode panel (hidden): mode 0, mode 1, mode 2, time trial, coming soon and Back.
// Needs the level panel and its grids.
engine::GameObject& add_mode_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu,
                                   const LevelGrids& grids);
// The quit confirmation (hidden).
engine::GameObject& add_quit_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu);
// The car selection panel (hidden); the garage fills it. Also makes `Car`, the spot
// of the display car, under `stage`.
engine::GameObject& add_car_selection_panel(engine::World& w, engine::GameObject& canvas, engine::GameObject& stage,
                                            game::GameMenu& menu);
// The start panel. Its buttons that open the other builders' panels are bound once
// those panels exist (they are built after it, so they draw over it).
struct MainPanel {
  engine::GameObject& panel;
  engine::Button& daily_reward;
  engine::Button& profile;
  engine::Button& quit;
};
MainPanel add_main_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu);
// The coin balance, above every panel.
engine::GameObject& add_coin_bar(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu);
// The notice for what is still to come (hidden).
engine::GameObject& add_coming_soon(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu);

}  // namespace content::scenes::main_menu
