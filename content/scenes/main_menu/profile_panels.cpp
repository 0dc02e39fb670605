// The player's profile on the main menu: the badge with the name and avatar, the
// profile editor, and the first-start profile screen.
#include <string>
#include <vector>

#include "content/scenes/main_menu/main_menu_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/menu/Profile_Chnage.h"
#include "game/menu/profile_start.h"

namespace content::scenes::main_menu {
namespace {

constexpr int kAvatarCount = 9;
// The object that carries the editor: always active, so the menu's badge is filled
// as soon as the menu starts, while the editor's panel stays hidden.
constexpr const char* kProfileHolder = "ProfileEditor";

using Pictures = std::vector<engine::Ref<engine::GameObject>>;

std::string avatar_sprite(int i) { return "avatar_" + std::to_string(i); }

// The big avatar pictures of a panel, one over the other; the component shows one.
Pictures add_avatar_pictures(engine::World& w, engine::GameObject& parent, const std::string& prefix,
                             engine::LayoutRect rect) {
  Pictures out;
  for (int i = 0; i < kAvatarCount; ++i)
    out.push_back(add_image(w, parent, prefix + std::to_string(i), avatar_sprite(i), rect, i == 0).game_object().ref());
  return out;
}

// What both profile screens share: the picture with its arrows, the shown name, the
// name entry and a row of avatar choices, every control calling `component` on `owner`.
struct ProfileWidgets {
  Pictures img;
  engine::InputField* name_field = nullptr;
  engine::Text* shown_name = nullptr;
};

ProfileWidgets add_profile_widgets(engine::World& w, engine::GameObject& panel, engine::GameObject& owner,
                                   const char* component, const char* title) {
  ProfileWidgets out;
  add_image(w, panel, "Background", "profile_background", {0, 0, 1920, 1080});
  add_text(w, panel, "Title", title, 64, {80, 170, 500, 90});
  out.img = add_avatar_pictures(w, panel, "Avatar", {810, 150, 300, 300});
  add_image_button(w, panel, "PreviousAvatar", "arrow_left", {660, 250, 110, 110})
      .on_click.push_back(call(owner, component, "picPre"));
  add_image_button(w, panel, "NextAvatar", "arrow_right", {1150, 250, 110, 110})
      .on_click.push_back(call(owner, component, "picNxt"));
  out.shown_name = &add_text(w, panel, "p_name", std::string(game::kNoName), 44, {610, 470, 700, 64});

  add_image(w, panel, "NameFieldBackground", "name_field", {610, 550, 700, 90});
  engine::GameObject& field = w.create_object("NameField", &panel);
  out.name_field = &field.add_component<engine::InputField>();
  out.name_field->font_size = 40;
  out.name_field->set_rect({630, 560, 660, 70});

  // Nine choices in one row, centred: 9 x 120 plus 8 gaps of 30 = 1320 pixels wide.
  for (int i = 0; i < kAvatarCount; ++i) {
    const float x = 300.f + static_cast<float>(i) * 150.f;
    add_image_button(w, panel, "Choice" + std::to_string(i), avatar_sprite(i), {x, 680, 120, 120})
        .on_click.push_back(call(owner, component, "img" + std::to_string(i)));
  }
  return out;
}

// A confirmation box over the panel, built hidden; returns it with its OK button.
std::pair<engine::GameObject*, engine::Button*> add_save_box(engine::World& w, engine::GameObject& panel,
                                                             const std::string& name) {
  engine::GameObject& box = w.create_object(name, &panel);
  add_image(w, box, "Background", "popup_background", {560, 330, 800, 420});
  add_text(w, box, "Message", "Save your profile?", 48, {610, 380, 700, 120});
  engine::Button& ok = add_image_button(w, box, "OkButton", "button_ok", {1000, 600, 260, 100});
  engine::Button& cancel = add_image_button(w, box, "CancelButton", "button_back", {660, 600, 260, 100});
  cancel.on_click.push_back(set_active(box, false));
  box.set_active(false);
  return {&box, &ok};
}

// The menu's own view of the profile, under the menu's profile button: the avatar
// picture and the name. It sits on the main panel when there is one, so it hides with it.
void add_profile_badge(engine::World& w, engine::GameObject& canvas, engine::GameObject& holder,
                       game::Profile_Chnage& editor) {
  engine::GameObject* main_panel = canvas.find_child("MainPanel");
  engine::GameObject& badge = w.create_object("ProfileBadge", main_panel ? main_panel : &holder);
  editor.mmimg = add_avatar_pictures(w, badge, "MMAvatar", {60, 182, 110, 110});
  editor.MMname = add_text(w, badge, "MMname", std::string(game::kNoName), 40, {180, 207, 300, 60});
}

}  // namespace

engine::GameObject& add_profile_editor(engine::World& w, engine::GameObject& canvas) {
  engine::GameObject& holder = w.create_object(kProfileHolder, &canvas);
  auto& editor = holder.add_component<game::Profile_Chnage>();
  engine::GameObject& panel = w.create_object("ProfilePanel", &canvas);

  ProfileWidgets widgets = add_profile_widgets(w, panel, holder, "Profile_Chnage", "PROFILE");
  auto [save_box, ok] = add_save_box(w, panel, "ProfileSave");
  ok->on_click.push_back(call(holder, "Profile_Chnage", "save_ok"));
  ok->on_click.push_back(set_active(*save_box, false));

  add_image_button(w, panel, "AcceptButton", "button_ok", {1000, 880, 300, 110})
      .on_click.push_back(call(holder, "Profile_Chnage", "agree_ok"));
  engine::Button& back = add_image_button(w, panel, "BackButton", "button_back", {620, 880, 300, 110});
  back.on_click.push_back(set_active(*save_box, false));
  back.on_click.push_back(set_active(panel, false));

  editor.this_p = panel.ref();
  editor.img = widgets.img;
  editor.Musername = *widgets.name_field;
  editor.p_name = *widgets.shown_name;
  editor.save = save_box->ref();
  add_profile_badge(w, canvas, holder, editor);
  panel.set_active(false);
  return panel;
}

engine::GameObject& add_first_start_screen(engine::World& w, engine::GameObject& canvas) {
  // Built active: profile_start hides its panel at once on every start but the first.
  engine::GameObject& panel = w.create_object("FirstStartPanel", &canvas);
  auto& screen = panel.add_component<game::profile_start>();

  ProfileWidgets widgets = add_profile_widgets(w, panel, panel, "profile_start", "WELCOME");
  auto [save_box, ok] = add_save_box(w, panel, "FirstStartSave");
  ok->on_click.push_back(call(panel, "profile_start", "save_ok"));
  // The menu's badge was filled before the player chose; bring it in step.
  if (engine::GameObject* holder = canvas.find_child(kProfileHolder))
    ok->on_click.push_back(call(*holder, "Profile_Chnage", "check"));
  ok->on_click.push_back(set_active(panel, false));

  add_image_button(w, panel, "AcceptButton", "button_ok", {810, 880, 300, 110})
      .on_click.push_back(call(panel, "profile_start", "agree_ok"));

  screen.img = widgets.img;
  screen.Musername = *widgets.name_field;
  screen.p_name = *widgets.shown_name;
  screen.save = save_box->ref();
  return panel;
}

}  // namespace content::scenes::main_menu
