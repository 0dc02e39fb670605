// The customisation screen: three kind tabs at the top, the strip of the open kind's
// item buttons along the bottom, reset / view / save on the left, and the play, claim,
// watch-advert and buy buttons bottom right. Each item button's children by position:
// 0 the selected tick, 1 the lock, 2 the reward marker.
#include <string>

#include "content/scenes/car_looks.h"
#include "content/scenes/main_menu/garage_parts.h"
#include "content/scenes/main_menu/menu_panels.h"
#include "engine/ui/image.h"
#include "game/garage/Check_Rim.h"
#include "game/garage/HangarCamera.h"
#include "game/garage/enabledCamera.h"
#include "game/garage/vchlstats.h"
#include "game/garage/zu_customization.h"
#include "game/parking_jam/TouchController.h"
#include "platform/character/TouchField.h"

namespace content::scenes::main_menu {
namespace {

using engine::GameObject;

// Binds an operation of the customisation controller on `o`, which must be the object carrying
// zu_customization, here the panel itself. Operations that take no argument get an empty Value.
engine::Binding screen_call(GameObject& o, const char* op, engine::Value arg = {}) {
  return scenes::call(o, "zu_customization", op, arg);
}

// One item button: its swatch in the item's colour, then tick, lock and marker.
GameObject& add_item(engine::World& w, GameObject& strip, const std::string& name, int i, engine::Color colour,
                     GameObject& screen, const char* apply) {
  // Items stand 130 apart and are 110 wide, which leaves a gap of 20: item 0 starts at 120, item 3
  // at 510. The children below are placed in the same canvas coordinates, not as offsets from the
  // button.
  const float x = 120 + 130 * static_cast<float>(i);
  engine::Button& b = scenes::add_caption_button(w, strip, name, {x, 930, 110, 110}, "");
  b.on_click = {screen_call(screen, apply, std::int32_t{i})};
  // The swatch is a component of the button itself, not a child, so it takes no place in the child
  // order of tick, lock and marker.
  engine::Image& swatch = b.game_object().add_component<engine::Image>();
  swatch.set_rect({x, 930, 110, 110});
  swatch.color_r = colour.r, swatch.color_g = colour.g, swatch.color_b = colour.b;
  // Creation order gives the children their positions, so these three must stay in this order.
  // Tick and marker start hidden and the lock starts shown, so an item looks locked until its lock
  // is hidden.
  GameObject& tick = scenes::add_image(w, b.game_object(), "tick", "tick", {x + 70, 930, 40, 40}).game_object();
  tick.set_active(false);
  scenes::add_image(w, b.game_object(), "lock", "item_lock", {x + 30, 960, 50, 50}).game_object();
  GameObject& marker = scenes::add_text(w, b.game_object(), "reward", "FREE", 28, {x, 1000, 110, 40}).game_object();
  marker.set_active(false);
  return b.game_object();
}

// Builds one kind's strip, hidden, with `count` items coloured by `colour(i)`. The refs are
// appended in index order, so with an empty list passed in, buttons[i] is item i;
// add_spoiler_tuning counts on that.
GameObject& add_strip(engine::World& w, GameObject& panel, const char* name, int count, engine::Color (*colour)(int),
                      GameObject& screen, const char* apply, std::vector<engine::Ref<GameObject>>& buttons) {
  GameObject& strip = w.create_object(name, &panel);
  for (int i = 0; i < count; ++i)
    buttons.push_back(add_item(w, strip, "item" + std::to_string(i), i, colour(i), screen, apply).ref());
  strip.set_active(false);
  return strip;
}

// Gives the palette the `colour(int)` form that add_strip takes. The index is not checked, so the
// palette needs at least kPaints entries.
engine::Color paint_colour(int i) { return paint_palette()[static_cast<std::size_t>(i)]; }

// Beside the spoiler strip: the four ratings as the spoiler tapped tunes them, 0.05 up
// for each step along the range from the base the tab opens on.
void add_spoiler_tuning(engine::World& w, GameObject& strip, const std::vector<engine::Ref<GameObject>>& buttons) {
  // Created after the item buttons, so those keep the strip's first child positions.
  // add_customization_panel finds this block again by its name.
  GameObject& block = w.create_object("SpoilerTuning", &strip);
  auto& stats = block.add_component<game::vchlstats>();
  const char* labels[] = {"POWER", "ACCELERATION", "BRAKE", "CONTROL"};
  for (int k = 0; k < 4; ++k) {
    // Rows start at 915, 955, 995 and 1035; the last bar ends at 1035 + 4 + 26 = 1065, still
    // inside the 1080 high canvas.
    const float y = 915 + 40 * static_cast<float>(k);
    GameObject& row = w.create_object(labels[k], &block);
    scenes::add_text(w, row, "label", labels[k], 26, {1180, y, 260, 34});
    stats.sl.push_back(engine::Ref<engine::Slider>(scenes::add_progress_bar(w, row, "slider", {1450, y + 4, 400, 26})));
  }
  stats.reset();
  // Each item goes back to the base first and then steps up as often as its index says, so
  // repeated taps don't add up. Item 0 only resets; item 3 resets and increases three times, 0.15
  // above the base. These calls follow the item's own Spoilers_apply binding.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto& on_click = buttons[i]->get_component<engine::Button>()->on_click;
    on_click.push_back(scenes::call(block, "vchlstats", "reset"));
    for (std::size_t step = 0; step < i; ++step) on_click.push_back(scenes::call(block, "vchlstats", "increase"));
  }
}

// Builds a highlight and a button per kind and stores both in the controller through the member
// pointers of the table. `camrotate` must be set before this runs, or the tabs silently get no
// binding that hides the orbit view.
void add_tabs(engine::World& w, GameObject& panel, game::zu_customization& s) {
  struct Tab {
    const char* name;
    const char* caption;
    float x;
    int arg;
    engine::Ref<GameObject> game::zu_customization::*button;
    engine::Ref<GameObject> game::zu_customization::*hower;
  };
  // The argument is the kind's number and not its row: it goes 0, 1, 3, the places that the paint,
  // front and spoiler views have among the garage camera's stands.
  const Tab tabs[] = {{"PaintTab", "PAINT", 560, 0, &game::zu_customization::mainpaintbtn, &game::zu_customization::paint_hower},
                      {"RimTab", "RIMS", 830, 1, &game::zu_customization::mainrimntbtn, &game::zu_customization::rim_hower},
                      {"SpoilerTab", "SPOILER", 1100, 3, &game::zu_customization::mainspoilerbtn,
                       &game::zu_customization::spoiler_hower}};
  for (const Tab& t : tabs) {
    // Made before its button so that it lies under it, and 10 larger on every side, so it shows as
    // a border round the tab.
    GameObject& hower = scenes::add_image(w, panel, std::string(t.name) + "Hower", "tab_highlight", {t.x - 10, 50, 280, 140}).game_object();
    hower.set_active(false);
    s.*t.hower = hower.ref();
    engine::Button& b = scenes::add_caption_button(w, panel, t.name, {t.x, 60, 260, 120}, t.caption);
    b.on_click = {screen_call(s.game_object(), "select_customization", std::int32_t{t.arg})};
    // A tab goes back to its stand view from the orbit view.
    if (GameObject* orbit = s.camrotate.get()) b.on_click.push_back(scenes::set_active(*orbit, false));
    s.*t.button = b.game_object().ref();
  }
}

// Reset, view and save go into `btns` in that order. Back is left without a click binding, because
// it has to reopen the car selection panel, which is not known here; add_garage binds it.
void add_side_buttons(engine::World& w, GameObject& panel, game::zu_customization& s) {
  GameObject& me = s.game_object();
  engine::Button& reset = scenes::add_caption_button(w, panel, "Reset", {40, 300, 260, 110}, "RESET");
  reset.on_click = {screen_call(me, "customizationreset")};
  engine::Button& view = scenes::add_caption_button(w, panel, "View", {40, 440, 260, 110}, "VIEW");
  // The orbit view says once how it is turned, then the hint hides itself.
  GameObject& hint = scenes::add_text(w, panel, "OrbitHint", "DRAG TO TURN THE CAR", 48, {560, 220, 800, 70}).game_object();
  hint.add_component<game::enabledCamera>();
  hint.set_active(false);
  view.on_click = {screen_call(me, "camreset"), scenes::set_active(hint, true)};
  engine::Button& save = scenes::add_caption_button(w, panel, "Save", {40, 580, 260, 110}, "SAVE");
  // After the save the check runs for all three kinds, not just the open one, since the other
  // strips are hidden but keep their own ticks.
  save.on_click = {screen_call(me, "save_selectedcusto"), screen_call(me, "paint_setcheck"),
                   screen_call(me, "Rim_setcheck"), screen_call(me, "Spoiler_setcheck")};
  s.btns = {reset.game_object().ref(), view.game_object().ref(), save.game_object().ref()};
  s.backbtn = scenes::add_caption_button(w, panel, "Back", {40, 120, 140, 100}, "BACK").game_object().ref();
}

// Fills the right-hand side and hands each button to the controller. Claim, watch and buy start
// hidden; play is shown from the start.
void add_action_buttons(engine::World& w, GameObject& panel, game::zu_customization& s, game::carsel& cars,
                        GameObject& loading) {
  GameObject& me = s.game_object();
  engine::Button& play = scenes::add_caption_button(w, panel, "play", {1500, 760, 380, 130}, "PLAY");
  // Play selects the car through the same carsel operation as the garage's Select button, then
  // swaps this screen for `loading`.
  play.on_click = {scenes::call(cars.game_object(), "carsel", "ModleSelctionBtn"), scenes::set_active(panel, false),
                   scenes::set_active(loading, true)};
  s.play = play.game_object().ref();
  engine::Button& claim = scenes::add_caption_button(w, panel, "getrewardbtn", {1500, 600, 380, 130}, "CLAIM");
  claim.on_click = {screen_call(me, "rewarded_videocall")};
  claim.game_object().set_active(false);
  s.getrewardbtn = claim.game_object().ref();
  // Shares its rectangle with the claim button, so only one of the two should be shown at a time.
  engine::Button& watch = scenes::add_caption_button(w, panel, "RewardBtn", {1500, 600, 380, 130}, "WATCH AD");
  watch.on_click = {screen_call(me, "Get_CarUpdation")};
  engine::Image& picture = watch.game_object().add_component<engine::Image>();
  picture.set_rect({1500, 600, 380, 130});
  picture.native_width = 380;
  picture.native_height = 130;
  watch.game_object().set_active(false);
  s.RewardBtn = engine::Ref<engine::Button>(watch);
  s.RewardBtnSprite = engine::Ref<engine::Image>(picture);
  // Items past the reward mode's first few are only had through an advert.
  engine::Button& buy = scenes::add_caption_button(w, panel, "BuyButton", {1500, 440, 380, 130}, "GET WITH AD");
  // The same operation as the watch button: both ask for the item through an advert.
  buy.on_click = {screen_call(me, "Get_CarUpdation")};
  buy.game_object().set_active(false);
  s.BuyButton = buy.game_object().ref();
  // On the screen itself: each opening brings the play button back.
  panel.add_component<game::Check_Rim>().play = play.game_object().ref();
}

}  // namespace

// Builds the screen in an order that matters: the controller's lists and `camrotate` come first,
// then the strips, and then the tuning, tabs and buttons that refer to them. `orbit` must carry a
// HangarCamera, as it is used without a check.
engine::GameObject& add_customization_panel(engine::World& w, engine::GameObject& canvas, game::carsel& cars,
                                            const std::vector<engine::MeshRenderer*>& bodies,
                                            engine::GameObject& loading, engine::GameObject& orbit) {
  GameObject& panel = w.create_object("customizationpanel", &canvas);
  panel.set_active(false);
  auto& s = panel.add_component<game::zu_customization>();
  // First, so every button lies over it: dragging anywhere else turns the orbit view.
  // The area says where a drag went down; the screen's touch input on it moves the view.
  GameObject& area = w.create_object("DragArea", &panel);
  auto& drag = area.add_component<platform::TouchField>();
  drag.set_rect({0, 0, 1920, 1080});
  auto& touch = area.add_component<game::TouchController>();
  // Takes the list as it is now, so the stand must already be filled. The loop below adds the
  // bodies in the same catalogue order, so index i means the same car in both lists.
  s.carsmodels = cars.CarModle;
  for (engine::MeshRenderer* b : bodies) s.carbodymat.push_back(engine::Ref<engine::MeshRenderer>(b));
  s.colorofcars = paint_palette();
  s.camrotate = orbit.ref();
  auto* camera = orbit.get_component<game::HangarCamera>();
  camera->_touchController = engine::Ref<game::TouchController>(touch);
  camera->_dragArea = engine::Ref<platform::TouchField>(drag);
  s.paintslider = add_strip(w, panel, "paintslider", kPaints, paint_colour, panel, "paint_apply", s.paintbtns).ref();
  s.rimslider = add_strip(w, panel, "rimslider", kRimSets, rim_colour, panel, "Rim_apply", s.rimbtns).ref();
  s.spoilerslider =
      add_strip(w, panel, "spoilerslider", kSpoilers, spoiler_colour, panel, "Spoilers_apply", s.spoilerbtns).ref();
  add_spoiler_tuning(w, *s.spoilerslider.get(), s.spoilerbtns);
  add_tabs(w, panel, s);
  // Opening the spoiler tab puts the rating bars back to the base. Both objects are looked up by
  // name without a check, so this must come after add_tabs and add_spoiler_tuning, and a rename
  // must be made here too.
  panel.find_child("SpoilerTab")->get_component<engine::Button>()->on_click.push_back(
      scenes::call(*s.spoilerslider->find_child("SpoilerTuning"), "vchlstats", "reset"));
  add_side_buttons(w, panel, s);
  add_action_buttons(w, panel, s, cars, loading);
  // Created after the panel's other controls, so the overlays lie over them.
  AdvertOverlays overlays = add_advert_overlays(w, panel, "ITEM UNLOCKED");
  s.Reward = overlays.wait.ref();
  s.CongratsPanel = overlays.congrats.ref();
  return panel;
}

}  // namespace content::scenes::main_menu
