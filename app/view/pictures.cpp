/*
 * Turns a UI sprite's name into something that can be drawn without an image: a look, an icon, a
 * caption and a colour. picture() asks the fixed table first, then tries the avatar names, and at
 * the end falls back to a panel in the name's own tint, so an unknown name still gets a picture.
 * face_layout() takes such a picture with its box and works out where the icon and the words go.
 * choice_of() is separate: it tells which stored setting, and which value of it, a sprite stands
 * for.
 */
#include "app/view/pictures.h"

#include <algorithm>
#include <map>

#include "app/view/draw_list.h"

namespace app::view {
namespace {

// Solid button colours, shared so that like actions look alike: green goes to buttons that carry
// on or accept, such as RESUME and CLAIM, and grey to the likes of HOME, BACK and LATER.
const engine::Color kButtonBlue{0.16f, 0.42f, 0.78f, 1};
const engine::Color kButtonGreen{0.18f, 0.62f, 0.30f, 1};
const engine::Color kButtonRed{0.78f, 0.22f, 0.20f, 1};
const engine::Color kButtonGrey{0.30f, 0.32f, 0.38f, 1};
const engine::Color kButtonOrange{0.90f, 0.50f, 0.12f, 1};
const engine::Color kControl{0.10f, 0.12f, 0.16f, 0.55f};  // on-screen driving buttons: see-through
// Nearly solid, so words on a window stay readable while a trace of the scene shows through.
const engine::Color kWindow{0.12f, 0.16f, 0.24f, 0.94f};

// Shorthand for the table's buttons, which differ in icon, caption and colour but share the Panel
// look.
Picture control(Icon icon, std::string caption, engine::Color c) { return {Look::Panel, icon, std::move(caption), c}; }

const std::map<std::string, Picture, std::less<>>& table() {
  // Filled on the first call and only read from then on. Names must match exactly, case included.
  // Two entries with the same name raise no error: the map keeps just one of them, so look for a
  // name before adding it.
  static const std::map<std::string, Picture, std::less<>> t = {
      // Driving.
      {"btn_left", control(Icon::Left, "", kControl)},
      {"btn_right", control(Icon::Right, "", kControl)},
      {"btn_gas", control(Icon::Gas, "GAS", kControl)},
      {"btn_brake", control(Icon::Brake, "BRAKE", kControl)},
      {"btn_nitro", control(Icon::Flame, "NITRO", kControl)},
      {"btn_pause", control(Icon::Pause, "", kControl)},
      {"btn_reset", control(Icon::Reset, "", kControl)},
      {"btn_interact", control(Icon::Next, "ENTER", kControl)},
      {"btn_jump", control(Icon::Up, "JUMP", kControl)},
      {"btn_skip", control(Icon::Skip, "SKIP", kControl)},
      {"btn_start", control(Icon::Play, "START", kButtonGreen)},
      // Level panels.
      {"btn_resume", control(Icon::Play, "RESUME", kButtonGreen)},
      {"btn_restart", control(Icon::Reset, "RESTART", kButtonBlue)},
      {"btn_restartskip", control(Icon::Skip, "RESTART, NO INTRO", kButtonBlue)},
      {"btn_home", control(Icon::Home, "HOME", kButtonGrey)},
      {"btn_next", control(Icon::Next, "NEXT", kButtonGreen)},
      {"btn_revive", control(Icon::Heart, "REVIVE", kButtonGreen)},
      {"btn_no_thanks", control(Icon::Close, "NO THANKS", kButtonGrey)},
      // Adverts of the game's own: the promoted game's icon cycles through three looks.
      {"promo_icon_1", control(Icon::Trophy, "NEW GAME", kButtonOrange)},
      {"promo_icon_2", control(Icon::Flame, "NEW GAME", kButtonRed)},
      {"promo_icon_3", control(Icon::Star, "NEW GAME", kButtonBlue)},
      {"loading_circle", {Look::IconOnly, Icon::Clock, "", {}}},
      // Menu.
      {"controls_arrows", control(Icon::Left, "ARROWS", kButtonBlue)},
      {"controls_steering", control(Icon::Gear, "WHEEL", kButtonBlue)},
      {"controls_tilt", control(Icon::Reset, "TILT", kButtonBlue)},
      {"btn_privacy", control(Icon::Link, "PRIVACY", kButtonGrey)},
      {"btn_rate_us", control(Icon::Star, "RATE US", kButtonOrange)},
      {"btn_more_games", control(Icon::Link, "MORE GAMES", kButtonGrey)},
      {"btn_later", control(Icon::Clock, "LATER", kButtonGrey)},
      {"btn_close", control(Icon::Close, "", kButtonRed)},
      {"close_button", control(Icon::Close, "", kButtonRed)},
      {"daily_claim_button", control(Icon::Check, "CLAIM", kButtonGreen)},
      {"card_pack", control(Icon::Card, "OPEN", kButtonOrange)},
      {"card_collect_button", control(Icon::Check, "COLLECT", kButtonGreen)},
      {"arrow_left", control(Icon::Left, "", kButtonBlue)},
      {"arrow_right", control(Icon::Right, "", kButtonBlue)},
      {"arrow_up", control(Icon::Up, "", kButtonBlue)},
      {"arrow_down", control(Icon::Down, "", kButtonBlue)},
      {"button_ok", control(Icon::Check, "OK", kButtonGreen)},
      {"button_back", control(Icon::Back, "BACK", kButtonGrey)},
      // Things to recognise.
      {"star_full", {Look::IconOnly, Icon::Star, "", {}}},
      {"star_lit", {Look::IconOnly, Icon::Star, "", {}}},
      {"result_star", {Look::IconOnly, Icon::Star, "", {}}},
      {"star_empty", {Look::IconOnly, Icon::StarEmpty, "", {}}},
      {"starslot", {Look::IconOnly, Icon::StarEmpty, "", {}}},
      {"star_glow", {Look::Glow, Icon::None, "", {1, 0.85f, 0.3f, 0.45f}}},
      {"level_highlight", {Look::Glow, Icon::None, "", {0.3f, 0.9f, 1, 0.7f}}},
      {"heart", {Look::IconOnly, Icon::Heart, "", {}}},
      {"coin_icon", {Look::IconOnly, Icon::Coin, "", {}}},
      {"level_lock", {Look::LockVeil, Icon::Lock, "", {0.05f, 0.05f, 0.08f, 0.45f}}},
      {"skull_badge", {Look::IconOnly, Icon::Skull, "", {}}},
      {"magnet_on", {Look::Panel, Icon::Magnet, "MAGNET ON", {0.5f, 0.1f, 0.1f, 0.75f}}},
      {"checkpoint_saved", {Look::Panel, Icon::Check, "CHECKPOINT", {0.1f, 0.45f, 0.2f, 0.75f}}},
      {"guide_arrow", {Look::IconOnly, Icon::Up, "", {}}},
      {"daily_claimed_tick", {Look::IconOnly, Icon::Check, "", {}}},
      // The daily prizes: coins, the deadly mode, a car, more coins, all the cars.
      {"daily_prize_1", {Look::Panel, Icon::Coin, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_2", {Look::Panel, Icon::Skull, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_3", {Look::Panel, Icon::Trophy, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_4", {Look::Panel, Icon::Coin, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_5", {Look::Panel, Icon::Coin, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_6", {Look::Panel, Icon::Coin, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"daily_prize_7", {Look::Panel, Icon::Trophy, "", {0.25f, 0.22f, 0.45f, 0.9f}}},
      {"timer_frame", {Look::Panel, Icon::None, "", {0.05f, 0.05f, 0.08f, 0.6f}}},
      {"game_title", {Look::Panel, Icon::Trophy, "STUNTWORKS", {0.85f, 0.35f, 0.10f, 0.95f}}},
      // Effects and screens.
      {"speed_lines", {Look::SpeedLines, Icon::None, "", {0.85f, 0.92f, 1, 0.38f}}},
      {"nitro_lines", {Look::SpeedLines, Icon::None, "", {1, 0.45f, 0.85f, 0.42f}}},
      {"black", {Look::Plain, Icon::None, "", {0, 0, 0, 1}}},
      {"intro_frame", {Look::Letterbox, Icon::None, "", {0, 0, 0, 1}}},
      {"pause_background", {Look::Dim, Icon::None, "", {0.02f, 0.03f, 0.06f, 0.62f}}},
      {"dim_background", {Look::Dim, Icon::None, "", {0.02f, 0.03f, 0.06f, 0.55f}}},
      {"fail_background", {Look::Dim, Icon::None, "", {0.20f, 0.02f, 0.02f, 0.55f}}},
      {"popup_background", {Look::Dim, Icon::None, "", {0.02f, 0.03f, 0.06f, 0.55f}}},
      {"popup_box", {Look::Panel, Icon::None, "", kWindow}},
      {"settings_window", {Look::Panel, Icon::None, "", kWindow}},
      {"rate_window", {Look::Panel, Icon::None, "", kWindow}},
      {"coming_soon", {Look::Panel, Icon::None, "", kWindow}},
      {"menu_background", {Look::Backdrop, Icon::None, "", {0.08f, 0.14f, 0.28f, 0.35f}}},
      {"mode_background", {Look::Backdrop, Icon::None, "", {0.08f, 0.14f, 0.28f, 0.75f}}},
      {"level_background", {Look::Backdrop, Icon::None, "", {0.08f, 0.14f, 0.28f, 0.8f}}},
      {"profile_background", {Look::Backdrop, Icon::None, "", {0.10f, 0.12f, 0.26f, 0.85f}}},
      {"loading_background", {Look::Backdrop, Icon::None, "", {0.06f, 0.10f, 0.20f, 1}}},
      {"rewards_background", {Look::Backdrop, Icon::None, "", {0.06f, 0.10f, 0.20f, 0.78f}}},
      {"daily_reward_background", {Look::Backdrop, Icon::None, "", {0.10f, 0.08f, 0.22f, 0.8f}}},
      {"reward_card_background", {Look::Backdrop, Icon::None, "", {0.10f, 0.08f, 0.22f, 0.85f}}},
      {"magnet_bar", {Look::Plain, Icon::None, "", {0.1f, 0.1f, 0.12f, 0.7f}}},
      {"magnet_fill", {Look::Plain, Icon::None, "", {0.9f, 0.2f, 0.2f, 1}}},
      {"revive_fill", {Look::Countdown, Icon::None, "", {0.2f, 0.85f, 0.35f, 1}}},
      {"shade", {Look::Dim, Icon::None, "", {0.02f, 0.03f, 0.06f, 0.55f}}},
  };
  return t;
}

// Avatars: a person on a colour of its own, so the nine choices tell apart.
Picture avatar(std::string_view number) {
  // The caller passes just the part after the prefix, so the full name is put together again: "3"
  // is tinted as "avatar_3".
  engine::Color c = sprite_tint(std::string("avatar_") + std::string(number));
  // Brightens the tint so that the person stands on a livelier colour: 0.5 becomes 0.7. Alpha is
  // set to 1 whatever the tint's own is.
  c = {c.r * 1.4f, c.g * 1.4f, c.b * 1.4f, 1};
  return {Look::Panel, Icon::Person, "", c};
}

}  // namespace

// Chooses one of four arrangements by whether there is an icon, whether there is a caption and how
// wide the box is. All sizes are shares of the box, so a face scales with its button. A part the
// picture lacks keeps FaceLayout's default values.
FaceLayout face_layout(const Picture& p, const engine::LayoutRect& r) {
  FaceLayout f;
  const bool icon = p.icon != Icon::None;
  if (p.caption.empty()) {
    if (!icon) return f;
    // An icon alone is a centred square of 72% of the shorter side: a box of 200 x 100 gives a
    // side of 72, set 64 in from the left and 14 down.
    const float side = std::min(r.width, r.height) * 0.72f;
    f.icon = {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
  } else if (!icon) {
    // Words alone may use the whole box; their size follows the height only, so the caption's
    // length plays no part.
    f.words = r;
    f.font_size = r.height * 0.42f;
  } else if (r.width >= 1.6f * r.height) {
    // Wide: the icon at the left, the words beside it.
    const float side = r.height * 0.6f;
    // For a height of 100 the icon takes 20 to 80 both across and down, and the words start at 90.
    // Taking one full height off the width leaves a margin of 10 at the right. The narrowest box
    // that comes here, 160 x 100, still has 60 for the words, which is why the test above asks for
    // 1.6.
    f.icon = {r.x + r.height * 0.2f, r.y + r.height * 0.2f, side, side};
    f.words = {r.x + r.height * 0.9f, r.y, r.width - r.height * 1.0f, r.height};
    f.font_size = r.height * 0.36f;
  } else {
    // Tall or square: the icon above, the words below.
    const float side = r.height * 0.5f;
    // The icon fills 0.1 to 0.6 of the height and the words 0.62 to 0.94, so they can't overlap. A
    // height of 100 gives a words box of 32 and a font size of 25.6.
    f.icon = {r.x + (r.width - side) / 2, r.y + r.height * 0.1f, side, side};
    f.words = {r.x, r.y + r.height * 0.62f, r.width, r.height * 0.32f};
    f.font_size = f.words.height * 0.8f;
  }
  return f;
}

Choice choice_of(const std::string& sprite) {
  // The numbers are the values that go with "controlsset", so changing one changes which scheme
  // its sprite stands for. The table in this file holds the same three names for their looks;
  // rename them in both places.
  static const std::map<std::string, int, std::less<>> schemes = {
      {"controls_arrows", 0}, {"controls_steering", 1}, {"controls_tilt", 2}};
  if (auto it = schemes.find(sprite); it != schemes.end()) return {"controlsset", it->second};
  // avatar_0 .. avatar_8: the stored "avatar".
  if (sprite.size() == 8 && sprite.rfind("avatar_", 0) == 0 && sprite[7] >= '0' && sprite[7] <= '8')
    return {"avatar", sprite[7] - '0'};
  // An empty Choice means the sprite stands for no setting. "avatar_9" ends here because of its
  // digit and "avatar_10" because of its length.
  return {};
}

Picture picture(const std::string& sprite) {
  // The table comes first, so an entry there for a single avatar would win over the general avatar
  // look.
  if (auto it = table().find(sprite); it != table().end()) return it->second;
  // Looser than choice_of(): whatever follows the prefix will do, so "avatar_12" is drawn as a
  // person though it stands for no stored value. The view points into `sprite`, which outlives the
  // call.
  if (sprite.rfind("avatar_", 0) == 0) return avatar(std::string_view(sprite).substr(7));
  // With neither icon nor caption, face_layout() has nothing to place on this panel; the tint
  // alone tells one unknown sprite from another.
  return {Look::Panel, Icon::None, "", sprite_tint(sprite)};
}

}  // namespace app::view
