// The level panel: one grid of level buttons per level set, the environment strip,
// Next and Back.
#include <string>

#include "content/scenes/main_menu/menu_panels.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "game/menu/SkyBox_Chg.h"
#include "game/menu/stars_levelbtn.h"

namespace content::scenes::main_menu {
namespace {

// Sizes are in pixels of a 1920 x 1080 layout. The pitch runs from one button's left edge to the
// next, so 200 - 170 leaves a gap of 30.
constexpr float kButtonSize = 170;
constexpr float kPitch = 200;
constexpr float kGridTop = 250;

enum class Set { Stunts, Deadly, Mode2 };

// Seven columns put 21 levels in three full rows, and eight put the 16 mode 2 levels in two.
int columns_of(Set set) { return set == Set::Mode2 ? 8 : 7; }

// `index` counts from 0, row by row. The row is centred by its real width, which has no gap after
// the last button: seven columns take 7 x 200 - 30 = 1370, so left is 275. Index 9 then falls in
// column 2, row 1, at x 675, y 450.
engine::LayoutRect cell(Set set, int index) {
  const int cols = columns_of(set);
  const float left = (1920 - (static_cast<float>(cols) * kPitch - (kPitch - kButtonSize))) / 2;
  return {left + static_cast<float>(index % cols) * kPitch, kGridTop + static_cast<float>(index / cols) * kPitch,
          kButtonSize, kButtonSize};
}

// x and y are offsets from the corner of `r`, but w and h are the final size, not margins. The
// result is in the same coordinates as `r`.
engine::LayoutRect inset(engine::LayoutRect r, float x, float y, float w, float h) {
  return {r.x + x, r.y + y, w, h};
}

// The newest unlocked stunt level pulses; levelsupdate switches the pulse on.
void add_pulse(engine::GameObject& button) {
  auto& pulse = button.add_component<engine::Animation>();
  pulse.add_clip({"levelpulse", 0.8f, 1, true});
  pulse.play("levelpulse");
  pulse.set_enabled(false);
}

// The chosen mode 2 level stays lifted while "selectedlvl" holds.
void add_selected_look(engine::GameObject& button) {
  auto& anim = button.add_component<engine::Animator>();
  anim.add_state({"Normal", 1, true, {}});
  anim.add_state({"Selected", 0.6f, true, {}});
  anim.default_state = "Normal";
  // Both transitions test the same flag in opposite senses, so the look follows it both ways.
  // Without the second, a button would stay lifted after the choice moved on.
  anim.add_transition({"Normal", "Selected", {{"selectedlvl", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"Selected", "Normal", {{"selectedlvl", engine::ConditionMode::IfNot, 0}}, false, false});
}

// A level button, built locked. Its children by position: 0 the selection highlight,
// then the picture, frame, number, three empty star slots, three stars and the lock
// (a try button of its own); a deadly button adds, at 11, the badge the time trial hides.
struct LevelButton {
  engine::Button& button;
  engine::GameObject& lock;
};

// `n` is the level number and starts at 1, while cell() wants an index from 0. The order in which
// the children are added fixes their positions, so a new child belongs at the end.
LevelButton add_level_button(engine::World& w, engine::GameObject& grid, game::GameMenu& menu, Set set, int n) {
  const engine::LayoutRect r = cell(set, n - 1);
  const std::string num = std::to_string(n);
  // The three grids repeat these names, so "Level5" is unique only within its own grid.
  engine::GameObject& o = w.create_object("Level" + num, &grid);
  auto& button = o.add_component<engine::Button>();
  button.set_rect(r);
  button.set_interactable(false);
  // The call carries the level number but not the set. The set is chosen earlier, by the binding
  // of the mode panel's button.
  button.on_click = {menu_call(menu, "LevelSelection", std::int32_t{n})};

  add_image(w, o, "select", "level_highlight", inset(r, -10, -10, r.width + 20, r.height + 20), false);
  add_image(w, o, "thumb", "level_thumb_" + num, inset(r, 10, 10, r.width - 20, r.height - 60));
  add_image(w, o, "frame", "level_frame", r);
  add_text(w, o, "number", num, 48, inset(r, 10, 20, r.width - 20, 60));
  engine::GameObject* stars[3] = {};
  // The stars start 20, 65 and 110 pixels in, each 40 wide, and end at 150 of the button's 170.
  // Slots and stars share these places, so a shown star covers its slot.
  auto star_rect = [&](int s) { return inset(r, 20 + 45.f * static_cast<float>(s), 120, 40, 40); };
  // All slots come before all stars, which gives them positions 4 to 6 and 7 to 9 and puts the
  // lock at 10. Joining the two loops would mix them.
  for (int s = 0; s < 3; ++s) add_image(w, o, "starslot" + std::to_string(s + 1), "star_empty", star_rect(s));
  for (int s = 0; s < 3; ++s)
    stars[s] = &add_image(w, o, "star" + std::to_string(s + 1), "star_full", star_rect(s), false).game_object();
  const engine::LayoutRect lock_rect = inset(r, 35, 35, 100, 100);
  engine::GameObject& lock = add_image(w, o, "lock", "level_lock", lock_rect).game_object();
  // A locked level offers one play of it.
  auto& try_button = lock.add_component<engine::Button>();
  try_button.set_rect(lock_rect);
  try_button.on_click = {menu_call(menu, "LevelTry_Rewardvideo", std::int32_t{n}),
                         menu_call(menu, "lvltry2", std::int32_t{n})};
  // Added last so that positions 0 to 10 mean the same in every set.
  if (set == Set::Deadly) add_image(w, o, "deadlybadge", "skull_badge", inset(r, r.width - 50, -10, 60, 60));

  auto& starsbtn = o.add_component<game::stars_levelbtn>();
  starsbtn.star1 = stars[0]->ref();
  starsbtn.star2 = stars[1]->ref();
  starsbtn.star3 = stars[2]->ref();
  starsbtn.level = n;
  // These are the numbers the mode panel passes to ENVIORNMENTSElection. The time trial shares the
  // deadly grid, so its buttons carry mode 1 as well.
  starsbtn.mode = set == Set::Stunts ? 0 : (set == Set::Deadly ? 1 : 2);
  if (set == Set::Stunts) add_pulse(o);
  if (set == Set::Mode2) add_selected_look(o);
  return {button, lock};
}

// Buttons and locks are appended in level order, so entry n - 1 of both lists belongs to level n.
// The lists are not cleared first: a second call on the same lists would add the levels again and
// break that match.
engine::GameObject& add_grid(engine::World& w, engine::GameObject& panel, game::GameMenu& menu, const char* name,
                             Set set, int count, std::vector<engine::Ref<engine::Button>>& buttons,
                             std::vector<engine::Ref<engine::GameObject>>& locks) {
  engine::GameObject& grid = w.create_object(name, &panel);
  for (int n = 1; n <= count; ++n) {
    LevelButton b = add_level_button(w, grid, menu, set, n);
    buttons.emplace_back(b.button);
    locks.push_back(b.lock.ref());
  }
  return grid;
}

void add_environment_strip(engine::World& w, engine::GameObject& panel) {
  // The component sits on the panel, not on the strip, so the bindings below target the panel's
  // object. They find it by its name and the operation's name as text, which the compiler cannot
  // check.
  auto& sky = panel.add_component<game::SkyBox_Chg>();
  engine::GameObject& strip = w.create_object("Environments", &panel);
  struct Choice {
    const char* name;
    const char* caption;
    const char* operation;
  };
  const Choice choices[] = {{"Classic", "CLASSIC", "Sky_Class"}, {"Day", "DAY", "Sky_Day"},
                            {"Clude", "CLOUDY", "Sky_Clude"},    {"Rain", "RAIN", "Sky_Rain"},
                            {"Night", "NIGHT", "Sky_Night"},     {"FreeMode", "FREE", "Sky_FreeMode"}};
  // Six buttons in steps of 170 run from 300 to 1300, clear of Next at 1600. Their top at 880 is
  // below the last grid row, which ends at 820.
  float x = 300;
  for (const Choice& c : choices) {
    add_caption_button(w, strip, c.name, {x, 880, 150, 90}, c.caption).on_click = {
        engine::Binding{sky.game_object().ref(), "SkyBox_Chg", c.operation, {}}};
    x += 170;
  }
}

}  // namespace

// Must run before add_mode_panel, which reads careerlevelPanel and careerLevelNum1 from the menu
// and looks up the "Back" child by name to bind it.
LevelGrids add_level_panel(engine::World& w, engine::GameObject& canvas, game::GameMenu& menu) {
  engine::GameObject& panel = add_panel(w, canvas, "careerlevelPanel", "level_background", false);
  add_text(w, panel, "Title", "SELECT LEVEL", 64, {660, 135, 600, 100});

  LevelGrids grids;
  // The suffixes of the menu's lists do not follow the mode numbers: 1 is the stunt set, none is
  // the deadly set and 3 is mode 2.
  grids.stunts = &add_grid(w, panel, menu, "stuntslvls", Set::Stunts, kStuntLevels, menu.careerLevelNum1,
                           menu.careerlockimg1);
  grids.deadly = &add_grid(w, panel, menu, "deadlylvls", Set::Deadly, kDeadlyLevels, menu.careerLevelNum,
                           menu.careerlockimg);
  // The grids overlap on screen, so just the stunt grid starts active.
  grids.deadly->set_active(false);
  grids.mode2 = &add_grid(w, panel, menu, "mode2lvls", Set::Mode2, kMode2Levels, menu.careerLevelNum3,
                          menu.careerlockimg3);
  grids.mode2->set_active(false);

  add_environment_strip(w, panel);
  add_caption_button(w, panel, "Next", {1600, 900, 280, 140}, "NEXT").on_click = {menu_call(menu, "levl_select_btn"),
                                                                                  menu_call(menu, "carselec_on")};
  // Back is bound by the mode panel, which it returns to.
  add_caption_button(w, panel, "Back", {40, 120, 140, 100}, "BACK");

  menu.careerlevelPanel = panel.ref();
  // The menu gets the stunt grid alone here; the other two reach the mode panel through the
  // returned struct.
  menu.stuntslvls = grids.stunts->ref();
  return grids;
}

}  // namespace content::scenes::main_menu
