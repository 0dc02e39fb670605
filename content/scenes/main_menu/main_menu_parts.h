#pragma once
// The main menu scene is built from panels, each made by the builder of its own
// subsystem; the menu's builder places them under the canvas and hands their objects
// to the menu controller.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content::scenes::main_menu {

// The settings panel (volume and music sliders, control scheme, links) and the
// rating popup; returns the settings panel, built hidden.
engine::GameObject& add_settings_panel(engine::World& w, engine::GameObject& canvas);
// The rating popup with its thank-you message; built hidden.
engine::GameObject& add_rating_popup(engine::World& w, engine::GameObject& canvas);
// The daily reward ladder; built hidden.
engine::GameObject& add_daily_reward_panel(engine::World& w, engine::GameObject& canvas);
// The reward-card screen; built hidden.
engine::GameObject& add_reward_card_panel(engine::World& w, engine::GameObject& canvas);
// The profile editor; built hidden.
engine::GameObject& add_profile_editor(engine::World& w, engine::GameObject& canvas);
// The first-start profile screen; shown by its own component on the first start.
engine::GameObject& add_first_start_screen(engine::World& w, engine::GameObject& canvas);

}  // namespace content::scenes::main_menu

namespace content::scenes::main_menu {

// The bicycle the menu's cyclist rides through the background, with its finish
// trigger (tagged "FinishMM") further along its road and its restart point; returns
// the bicycle object, which carries the bicycle controller and the cyclist component.
engine::GameObject& add_menu_cyclist(engine::World& w, engine::GameObject& parent);

}  // namespace content::scenes::main_menu
