// The start panel, the quit confirmation, the coin balance, the coming-soon notice and
// the car selection panel, with the panel helper every menu panel uses.
#include "content/scenes/main_menu/garage_parts.h"
#include "content/scenes/jam/jam_parts.h"
#include "content/scenes/main_menu/menu_panels.h"
#include "content/scenes/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menu/Cars_On.h"
#include "game/menu/onenablePSelection.h"
#include "game/shell/LoadingGP.h"

namespace content::scenes::main_menu {

// The background picture is itself the panel object, so children added to it are shown and hidden
// together with it.
engine::GameObject& add_panel(engine::World& w, engine::GameObject& parent, const std::string& name,
                              const std::string& sprite, bool shown) {
  engine::GameObject& panel = add_image(w, parent, name, sprite, {0, 0, 1920, 1080}).game_object();
  panel.set_active(shown);
  return panel;
}

// The target is held as a reference to the menu's object, plus component and operation names as
// text. A misspelt operation therefore still compiles. Operations without a parameter use the
// default empty `argument`.
engine::Binding menu_call(game::GameMenu& menu, const std::string& operation, engine::Value argument) {
  return engine::Binding{menu.game_object().ref(), "GameMenu", operation, std::move(argument)};
}


// The bar hangs on the canvas rather than on a panel, so it stays visible when panels are
// switched. Later objects draw over earlier ones, so it has to be built after the panels it should
// cover.
engine::GameObject& add_coin_bar(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu) {
  engine::GameObject& bar = w.create_object("CoinBar", &canvas);
  add_image(w, bar, "CoinIcon", "coin_icon", {1500, 110, 80, 80});
  engine::GameObject& cash = add_text(w, bar, "Cashin", "0", 48, {1590, 120, 300, 60}).game_object();
  // The "0" is a placeholder; through this reference the menu can write the real balance.
  menu.Cashin = engine::Ref<engine::Text>(cash.get_component<engine::Text>());
  return bar;
}

// Play, Settings and ParkingJam are bound here. The daily reward, profile and quit buttons are
// returned without a click action, and the caller has to bind them.
MainPanel add_main_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu) {
  engine::GameObject& panel = add_panel(w, canvas, "MainPanel", "menu_background", true);
  add_image(w, panel, "Title", "game_title", {560, 140, 800, 200});
  add_caption_button(w, panel, "Play", {760, 420, 400, 160}, "PLAY").on_click = {menu_call(menu, "OnPlay")};
  add_caption_button(w, panel, "Settings", {60, 900, 140, 140}, "SET").on_click = {menu_call(menu, "settingbtn")};
  // The puzzle is a little game of its own: its menu scene opens behind a loading bar.
  engine::GameObject& jam_loading = jam::add_loading(w, canvas, "LoadingParkingJam", kParkingJamMenu);
  add_caption_button(w, panel, "ParkingJam", {760, 620, 400, 120}, "PARKING JAM").on_click = {
      scenes::set_active(jam_loading, true)};
  menu.MainPanel = panel.ref();
  // A braced list is evaluated from left to right, so the three buttons are created in the order
  // of the struct's fields.
  return {panel, add_caption_button(w, panel, "DailyReward", {60, 300, 180, 180}, "DAILY"),
          add_caption_button(w, panel, "Profile", {60, 95, 360, 80}, "PROFILE"),
          add_caption_button(w, panel, "Quit", {1720, 900, 140, 140}, "QUIT")};
}

// Neither button closes the panel by a binding of its own: both answers go to the menu, which
// holds the panel through QuitPanel.
engine::GameObject& add_quit_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu) {
  engine::GameObject& panel = add_panel(w, canvas, "QuitPanel", "dim_background", false);
  add_image(w, panel, "Box", "popup_box", {560, 300, 800, 480});
  add_text(w, panel, "Message", "Do you really want to quit?", 48, {610, 360, 700, 120});
  add_caption_button(w, panel, "Yes", {640, 600, 280, 120}, "YES").on_click = {menu_call(menu, "OnQuitYes")};
  add_caption_button(w, panel, "No", {1000, 600, 280, 120}, "NO").on_click = {menu_call(menu, "OnQuitNo")};
  menu.QuitPanel = panel.ref();
  return panel;
}

// The notice is a 600 x 200 picture rather than a full-screen panel, so the menu around it stays
// in view. Nothing here shows or hides it later; that is left to the holder of comngsoon.
engine::GameObject& add_coming_soon(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu) {
  engine::GameObject& notice = add_image(w, canvas, "comngsoon", "coming_soon", {660, 440, 600, 200}).game_object();
  add_text(w, notice, "label", "Coming soon!", 60, {700, 490, 520, 100});
  notice.set_active(false);
  menu.comngsoon = notice.ref();
  return notice;
}

// The loading screen between the menu and a level: hidden until the select button shows
// it, then its bar fills and "GamePlay" opens.
engine::GameObject& add_level_loading_panel(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& panel = add_panel(w, canvas, "LoadingPanelGP", "loading_background", false);
  engine::Slider& slider = scenes::add_progress_bar(w, panel, "slider", {360, 900, 1200, 40});
  engine::GameObject& label = add_text(w, panel, "displayText", "0%", 40, {860, 830, 200, 60}).game_object();
  // The component drives the bar and the percentage text, so both are made first and handed to it
  // along with the name of the scene to open.
  auto& loading = panel.add_component<game::LoadingGP>();
  loading.Next_Scene = scenes::kGamePlay;
  loading.slider = slider;
  loading.displayText = engine::Ref<engine::Text>(label.get_component<engine::Text>());
  loading.Speed = 1.f / 90;  // a second and a half at 60 frames per second
  return panel;
}

// The parts live in three places: the controls under the panel, the loading screen under the
// canvas and the display car under `stage`. Hiding the panel therefore hides neither of the other
// two.
engine::GameObject& add_car_selection_panel(engine::World& w, engine::GameObject& canvas, engine::GameObject& stage,
                                            game::GameMenu& menu) {
  engine::GameObject& panel = w.create_object("carselectionpanel", &canvas);
  panel.set_active(false);
  // The garage's controls go on Penel; the panel itself stays see-through so the
  // display car shows behind them.
  engine::GameObject& controls = w.create_object("Penel", &panel);
  // Penel has its own switch, so activating the panel alone does not show it; onenablePSelection
  // receives it below.
  controls.set_active(false);
  // Back is a child of the panel, not of Penel, so it does not depend on Penel being shown.
  add_caption_button(w, panel, "Back", {40, 120, 140, 100}, "BACK").on_click = {menu_call(menu, "carselectionback"),
                                                                               menu_call(menu, "maincam_on")};

  // A child of the canvas, so it can stay up once the panel is hidden, and made after the panel,
  // so it draws over it.
  engine::GameObject& loading = add_level_loading_panel(w, canvas);
  engine::GameObject& car = w.create_object("Car", &stage);
  car.set_active(false);
  // Comes after Penel, the car and the loading screen exist. Penel is not passed in, so the garage
  // depends on it already being under the panel.
  add_garage(w, panel, stage, car, loading, menu);

  panel.add_component<game::onenablePSelection>().Penel = controls.ref();
  // The car starts hidden and is no child of the panel, so Cars_On needs this reference to reach
  // it.
  panel.add_component<game::Cars_On>().Car = car.ref();
  menu.carselectionpanel = panel.ref();
  return panel;
}

}  // namespace content::scenes::main_menu
