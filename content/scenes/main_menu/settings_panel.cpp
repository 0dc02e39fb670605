// The settings panel of the main menu (volume, music, control scheme, web links) and
// the rating popup, with the click sound their buttons share.
#include <functional>
#include <string>

#include "content/scenes/main_menu/main_menu_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/log/console.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menu/GameMenu.h"
#include "game/shell/Btn_Click.h"
#include "game/shell/ON_H.h"
#include "game/shell/PP_URL.h"
#include "game/shell/controlsscript.h"

namespace content::scenes::main_menu {
namespace {

using engine::LayoutRect;

// Builds two panels that start hidden and wires their widgets to game components by name. Buttons
// come from one helper that adds the shared click sound as the first handler; callers then append
// the button's own work. The sound player is found or created on the canvas, so either panel can
// be built first. Sliders and scheme buttons report to one component on the settings panel, web
// links go through a link component, and closing goes through the menu controller or the popup's
// own component.
constexpr const char* kClickSound = "ButtonClickSound";

// Every button clicks first, then does its job.
engine::Button& add_clicking_button(engine::World& w, engine::GameObject& parent, engine::GameObject& click,
                                    const std::string& name, const std::string& sprite, LayoutRect rect) {
  engine::Button& b = add_image_button(w, parent, name, sprite, rect);
  // Callers must append to on_click after this; assigning a new list would drop this handler and
  // leave the button silent.
  b.on_click.push_back(call(click, "Btn_Click", "Click"));
  return b;
}

// The start value is set without notifying, so building a panel is not reported as a move by the
// player. Only the upper limit is set here; the lower one stays at the slider's default.
engine::Slider& add_slider(engine::World& w, engine::GameObject& parent, const std::string& name, float max,
                           float start, LayoutRect rect) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& s = o.add_component<engine::Slider>();
  s.max_value = max;
  s.set_value_without_notify(start);
  s.set_rect(rect);
  return s;
}

// The shared click player sits on the canvas; whichever panel is built first makes it.
engine::GameObject& click_sound(engine::World& w, engine::GameObject& canvas) {
  // In the main menu the settings panel makes the player and the rating popup then finds it here.
  // It belongs to the canvas and not to a panel, so hiding a panel does not switch it off.
  if (engine::GameObject* found = canvas.find_child(kClickSound)) return *found;
  engine::GameObject& o = w.create_object(kClickSound, &canvas);
  auto& source = o.add_component<engine::AudioSource>();
  source.clip = {"button_click", 0.15f};
  o.add_component<game::Btn_Click>().btn = source;
  return o;
}

// Searches depth first: the object itself, then each child's whole subtree in order, so the first
// match wins. Returns null when nothing in the tree has the component.
engine::GameObject* find_with_component(engine::GameObject& o, std::string_view type) {
  if (o.get_component(type)) return &o;
  for (auto& child : o.children())
    if (engine::GameObject* found = find_with_component(*child, type)) return found;
  return nullptr;
}

// The back button closes the panel through the menu controller. When the menu's builder
// has not made the controller yet, the button reaches it through GameMenu.inst on the click.
void bind_back_to_menu(engine::GameObject& canvas, engine::Button& button) {
  // Climbs to the top first, because the controller can sit above the canvas, where a search from
  // the canvas down would miss it.
  engine::GameObject* root = &canvas;
  while (root->parent()) root = root->parent();
  if (engine::GameObject* menu = find_with_component(*root, "GameMenu")) {
    button.on_click.push_back(call(*menu, "GameMenu", "settingback"));
    return;
  }
  // The lambda captures nothing and looks the controller up at each click, so it works with one
  // created later. If there is still none, it logs an error and does not call settingback.
  button.add_listener([] {
    game::GameMenu* menu = game::GameMenu::inst.get();
    if (!menu) return engine::console().error("Settings: no menu for GameMenu.settingback");
    menu->settingback();
  });
}

void add_sliders(engine::World& w, engine::GameObject& panel, game::controlsscript& controls) {
  add_text(w, panel, "VolumeLabel", "Sound", 40, {560, 290, 180, 60});
  auto& volume = add_slider(w, panel, "volume", 1, 1, {760, 300, 600, 50});
  volume.on_value_changed.push_back(call(panel, "controlsscript", "volume_set"));
  add_text(w, panel, "MusicLabel", "Music", 40, {560, 400, 180, 60});
  auto& music = add_slider(w, panel, "music", game::controlsscript::kMusicSteps, game::controlsscript::kMusicSteps,
                           {760, 410, 600, 50});
  music.on_value_changed.push_back(call(panel, "controlsscript", "music_set"));
  controls.volume = volume;
  controls.music = music;
}

void add_control_choice(engine::World& w, engine::GameObject& panel, engine::GameObject& click) {
  add_text(w, panel, "ControlsLabel", "Controls", 40, {560, 500, 800, 50});
  struct Scheme {
    const char* name;
    const char* sprite;
  };
  const Scheme schemes[] = {{"ArrowsBtn", "controls_arrows"}, {"SteeringBtn", "controls_steering"},
                            {"TiltBtn", "controls_tilt"}};
  for (int i = 0; i < 3; ++i) {
    auto& b = add_clicking_button(w, panel, click, schemes[i].name, schemes[i].sprite,
                                  {610.f + 260.f * static_cast<float>(i), 560, 180, 120});
    // The table index is the scheme number passed to controlsse: 0 arrows, 1 steering, 2 tilt.
    // Reordering the table would change what each button selects.
    b.on_click.push_back(call(panel, "controlsscript", "controlsse", engine::Value(std::int32_t{i})));
  }
}

void add_links(engine::World& w, engine::GameObject& panel, engine::GameObject& click) {
  engine::GameObject& links = w.create_object("Links", &panel);
  links.add_component<game::PP_URL>();
  struct Link {
    const char* name;
    const char* sprite;
    const char* operation;
  };
  const Link list[] = {{"PrivacyPolicyBtn", "btn_privacy", "Link_PP"},
                       {"RateUsBtn", "btn_rate_us", "Link_Rate_Us"},
                       {"MoreGamesBtn", "btn_more_games", "Link_More_Game"}};
  for (int i = 0; i < 3; ++i) {
    auto& b = add_clicking_button(w, links, click, list[i].name, list[i].sprite,
                                  {530.f + 310.f * static_cast<float>(i), 740, 260, 90});
    b.on_click.push_back(call(links, "PP_URL", list[i].operation));
  }
}

}  // namespace

engine::GameObject& add_settings_panel(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& click = click_sound(w, canvas);
  engine::GameObject& panel = w.create_object("SettingsPanel", &canvas);
  // Switched off before any child is added, so the panel is never on while half built.
  panel.set_active(false);
  add_image(w, panel, "Shade", "shade", {0, 0, 1920, 1080});
  add_image(w, panel, "Window", "settings_window", {460, 140, 1000, 800});
  add_text(w, panel, "Title", "Settings", 56, {760, 170, 400, 80});
  auto& controls = panel.add_component<game::controlsscript>();
  add_sliders(w, panel, controls);
  add_control_choice(w, panel, click);
  add_links(w, panel, click);
  bind_back_to_menu(canvas, add_clicking_button(w, panel, click, "BackBtn", "btn_close", {1360, 160, 80, 80}));
  return panel;
}

engine::GameObject& add_rating_popup(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& click = click_sound(w, canvas);
  engine::GameObject& popup = w.create_object("RatePopup", &canvas);
  popup.set_active(false);
  add_image(w, popup, "Shade", "shade", {0, 0, 1920, 1080});
  add_image(w, popup, "Window", "rate_window", {560, 240, 800, 600});
  add_text(w, popup, "Message", "Enjoying the ride? Rate us!", 44, {610, 320, 700, 160});
  popup.add_component<game::PP_URL>();

  // Kept in a variable because its last handler can be added only once the thank-you window
  // exists. A click then plays the sound, calls Link_Rate_Us and shows that window, in this order.
  auto& rate_now = add_clicking_button(w, popup, click, "RateNowBtn", "btn_rate_us", {740, 620, 200, 100});
  rate_now.on_click.push_back(call(popup, "PP_URL", "Link_Rate_Us"));
  // ON_H is added only at the end of this function; the binding goes by its name, so it can be
  // made first.
  add_clicking_button(w, popup, click, "LaterBtn", "btn_later", {980, 620, 200, 100})
      .on_click.push_back(call(popup, "ON_H", "rate_off"));
  add_clicking_button(w, popup, click, "CloseBtn", "btn_close", {1260, 260, 80, 80})
      .on_click.push_back(call(popup, "ON_H", "rate_off"));

  // Built last so it lies over the popup's own buttons while it is shown.
  engine::GameObject& thanks = w.create_object("thnku", &popup);
  thanks.set_active(false);
  add_image(w, thanks, "Window", "rate_window", {560, 240, 800, 600});
  add_text(w, thanks, "Message", "Thank you!", 56, {610, 380, 700, 120});
  // Has the same rectangle as the popup's own close button and so covers it. Both call rate_off on
  // the popup, not on the thank-you window.
  add_clicking_button(w, thanks, click, "CloseBtn", "btn_close", {1260, 260, 80, 80})
      .on_click.push_back(call(popup, "ON_H", "rate_off"));
  rate_now.on_click.push_back(set_active(thanks, true));

  auto& on_h = popup.add_component<game::ON_H>();
  on_h.rate = popup.ref();
  on_h.thnku = thanks.ref();
  return popup;
}

}  // namespace content::scenes::main_menu
