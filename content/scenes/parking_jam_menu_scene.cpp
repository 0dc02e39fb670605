// The parking-jam menu: the current level, the level list with its locks, play, more
// games and rate us, and home to the main menu. A level button selects its level and
// opens the puzzle through the loading panel; play opens it with the selection as it
// stands (the list presets it when it opens).
#include "content/scenes/jam/jam_parts.h"
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/scenes.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "game/parking_jam/JamParkLevelSelecion.h"
#include "game/parking_jam/MenuManager.h"

namespace content::scenes {
namespace {

constexpr int kJamLevelButtons = 10;

void add_level_list(engine::World& w, engine::GameObject& panel, engine::GameObject& loading) {
  engine::GameObject& list = w.create_object("LevelList", &panel);
  auto& sel = list.add_component<game::JamParkLevelSelecion>();
  engine::GameObject& sound = w.create_object("BtnSound", &list);
  sel.BtnSound = engine::Ref<engine::AudioSource>(&sound.add_component<engine::AudioSource>());
  sel.LoadingPanel = loading.ref();
  for (int i = 0; i < kJamLevelButtons; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = 330 + static_cast<float>(i % 5) * 260, y = 330 + static_cast<float>(i / 5) * 260;
    engine::Button& b = add_caption_button(w, list, "Level" + n, {x, y, 220, 220}, n);
    // Child 1 is the lock picture, as the list expects.
    add_image(w, b.game_object(), "Lock", "lock", {x + 130, y + 130, 80, 80});
    b.on_click = {call(list, "JamParkLevelSelecion", "Level", std::int32_t{i + 1}),
                  call(list, "JamParkLevelSelecion", "Loading")};
    sel.levels.push_back(engine::Ref<engine::Button>(&b));
  }
}

}  // namespace

void build_parking_jam_menu(engine::World& w) {
  engine::GameObject& root = add_scene_root(w, kParkingJamMenu);
  add_main_camera(w);
  engine::GameObject& canvas = w.create_object("Canvas", &root);
  engine::GameObject& panel = jam::add_panel(w, canvas, "MenuPanel", "menu_background", true);
  auto& menu = panel.add_component<game::MenuManager>();
  add_text(w, panel, "Title", "PARKING JAM", 80, {560, 135, 800, 120});
  menu.LevelText = add_text(w, panel, "LevelText", "Current Level : 1", 48, {660, 255, 600, 70});

  engine::GameObject& loading = jam::add_loading(w, canvas, "LoadingPanel", kGame);
  add_level_list(w, panel, loading);
  add_caption_button(w, panel, "Play", {760, 880, 400, 140}, "PLAY").on_click = {call(panel, "MenuManager", "LoadGame")};
  add_caption_button(w, panel, "MoreGames", {1260, 900, 300, 110}, "MORE GAMES").on_click = {
      call(panel, "MenuManager", "MoreGames")};
  add_caption_button(w, panel, "RateUs", {1590, 900, 280, 110}, "RATE US").on_click = {
      call(panel, "MenuManager", "RateUs")};
  engine::GameObject& home = jam::add_loading(w, canvas, "LoadingHome", kMainMenu);
  add_caption_button(w, panel, "Home", {40, 120, 160, 110}, "HOME").on_click = {set_active(home, true)};
  placements::place_parking_jam_menu(w, root);
}

}  // namespace content::scenes
