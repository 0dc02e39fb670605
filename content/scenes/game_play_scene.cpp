// "GamePlay": a car level, or a bicycle level (cycle_play_scene.cpp) when the player
// chose the bicycle. The car level controller sits on the scene's root object;
// the parts below build everything it and the car's components reach.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/scenes.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"

namespace content::scenes {

bool bicycle_chosen(engine::World& w) {
  const auto& prefs = w.prefs();
  return prefs.get_int("cyclemode") == 1 && prefs.get_int("modeset") == 0;
}

void build_game_play(engine::World& w) {
  if (bicycle_chosen(w)) build_cycle_play(w);
  else build_car_play(w);
}

void build_car_play(engine::World& w) {
  using namespace game_play;
  engine::World::BuildScope scope(w);
  engine::GameObject& root = add_scene_root(w, kGamePlay);
  auto& ui = root.add_component<game::GamePlayUI>();

  // The level holders come first: a level's own "dancepos" spot is then found before
  // the dance stage's.
  add_level_holders(w, root, ui);
  DrivingCameras cams = add_cameras(w, root, ui);
  DrivingButtons buttons = add_canvas(w, root, ui);
  add_sounds(w, root, ui);
  engine::GameObject& car = add_cars(w, root, ui, cams, buttons);
  add_air_control(w, root, ui, car, buttons);
  add_level_systems(w, root, *root.find_child("Canvas"), ui);
  placements::place_car_level(w, root, ui);
}

}  // namespace content::scenes
