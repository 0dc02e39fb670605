// The mode panel: the three level sets and the time trial, each opening the level
// panel on its own grid, and the bicycle stunts: the stunt set's grid ridden on a
// bicycle (the player's car then picks the rider's colours). The car modes choose the
// car again, so a bicycle is only ever ridden on the stunt set, the one with bicycle
// levels.
#include "content/scenes/main_menu/menu_panels.h"
#include "engine/anim/animation.h"
#include "content/levels/bicycle_levels.h"
#include "game/menu/On_Enable_1st.h"
#include "game/menu/RideChoice.h"

namespace content::scenes::main_menu {
namespace {

// A highlighted mode button's pulse, switched on and off by On_Enable_1st.
void add_pulse(engine::GameObject& button) {
  auto& pulse = button.add_component<engine::Animation>();
  pulse.add_clip({"modepulse", 1, 1, true});
  pulse.play("modepulse");
  pulse.set_enabled(false);
}

// What every mode button does after its own choice: close the mode panel and open
// the level panel on `grid`, the other grids closed.
std::vector<engine::Binding> open_levels(engine::GameObject& modes, engine::GameObject& levels,
                                         const LevelGrids& grids, engine::GameObject* grid) {
  return {set_active(modes, false), set_active(levels, true), set_active(*grids.stunts, grid == grids.stunts),
          set_active(*grids.deadly, grid == grids.deadly), set_active(*grids.mode2, grid == grids.mode2)};
}

void add(std::vector<engine::Binding>& to, std::vector<engine::Binding> more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

engine::GameObject& add_mode_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu,
                                   const LevelGrids& grids) {
  engine::GameObject& levels = *menu.careerlevelPanel.get();
  engine::GameObject& panel = add_panel(w, canvas, "modeselection", "mode_background", false);
  add_text(w, panel, "Title", "SELECT MODE", 64, {660, 140, 600, 100});

  struct Mode {
    const char* name;
    const char* caption;
    engine::LayoutRect rect;
    engine::GameObject* grid;
    int set;  // ENVIORNMENTSElection's number; -1 for the time trial
  };
  const Mode modes[] = {{"Mode0", "STUNTS", {160, 300, 360, 420}, grids.stunts, 0},
                        {"Mode1", "DEADLY", {580, 300, 360, 420}, grids.deadly, 1},
                        {"Mode2", "EXTREME", {1000, 300, 360, 420}, grids.mode2, 2},
                        {"TimeTrial", "TIME TRIAL", {1420, 300, 360, 420}, grids.deadly, -1}};
  auto& ride = panel.add_component<game::RideChoice>();
  for (const auto& b : menu.careerLevelNum1)
    ride.LevelButtons.push_back(b ? b->game_object().ref() : engine::Ref<engine::GameObject>());
  ride.BicycleLevels = levels::kBicycleLevels;
  engine::Text& caption = add_text(w, levels, "BicycleCaption", "ON THE BICYCLE", 48, {1280, 160, 560, 70});
  caption.game_object().set_active(false);
  ride.BicycleCaption = caption.game_object().ref();
  auto choose = [&panel](std::int32_t r) { return call(panel, "RideChoice", "ChooseRide", engine::Value(r)); };

  engine::GameObject* buttons[4] = {};
  int i = 0;
  for (const Mode& m : modes) {
    engine::Button& b = add_caption_button(w, panel, m.name, m.rect, m.caption);
    b.on_click = {m.set < 0 ? menu_call(menu, "timetrail") : menu_call(menu, "ENVIORNMENTSElection", std::int32_t{m.set}),
                  choose(0)};
    add(b.on_click, open_levels(panel, levels, grids, m.grid));
    buttons[i++] = &b.game_object();
  }
  engine::Button& bicycle = add_caption_button(w, panel, "ModeBicycle", {160, 780, 520, 140}, "BICYCLE STUNTS");
  bicycle.on_click = {menu_call(menu, "ENVIORNMENTSElection", std::int32_t{0}), choose(1)};
  add(bicycle.on_click, open_levels(panel, levels, grids, grids.stunts));
  add_pulse(*buttons[0]);
  add_pulse(*buttons[1]);
  auto& first = panel.add_component<game::On_Enable_1st>();
  first.M1 = buttons[0]->ref();
  first.M2 = buttons[1]->ref();

  add_caption_button(w, panel, "ComingSoon", {760, 800, 400, 120}, "MORE MODES").on_click = {
      menu_call(menu, "comingsooncall")};
  // modebackbtn only brings the start panel back; the mode panel closes by its own binding.
  add_caption_button(w, panel, "Back", {40, 120, 140, 100}, "BACK").on_click = {menu_call(menu, "modebackbtn"),
                                                                               set_active(panel, false)};
  if (auto* back = levels.find_child("Back"))
    back->get_component<engine::Button>()->on_click = {set_active(levels, false), set_active(panel, true)};

  menu.modeselection = panel.ref();
  return panel;
}

}  // namespace content::scenes::main_menu
