#pragma once
// The garage: the car selection panel's controls and the stand with the catalogue's
// cars, the garage camera's stand points, and (built hidden) the customisation screen.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/carsel.h"
#include "game/garage/zu_customization.h"
#include "engine/core/world.h"
#include "game/menu/GameMenu.h"

namespace content::scenes::main_menu {

// Fills the car selection `panel`: the shown car's caption, Next and Previous, buy,
// advert, select and customise buttons, the price, the rating bars, the notices; the
// cars on their turntable under `stand` (the spot the panel shows when opened); the
// garage camera's stand points around `garage`. Select stores the car and shows
// `loading`. The panel's controller goes on `panel` first, so it is the live one
// before any car on the stand wakes up.
void add_garage(engine::World& w, engine::GameObject& panel, engine::GameObject& garage, engine::GameObject& stand,
                engine::GameObject& loading, game::GameMenu& menu);

// The two overlays of a garage advert, built hidden on `panel`: the waiting overlay of
// the request ("Reward") and the congratulations ("CongratsPanel", its OK closes it)
// naming what was unlocked.
struct AdvertOverlays {
  engine::GameObject& wait;
  engine::GameObject& congrats;
};
AdvertOverlays add_advert_overlays(engine::World& w, engine::GameObject& panel, const char* unlocked);

// The customisation screen (hidden) under `canvas`, for the garage's cars and their
// bodies; its play button stores the car and shows `loading`; its view button shows
// the `orbit` camera (a HangarCamera), which a drag that goes down on its drag area
// turns. Returns the panel, which carries zu_customization and has a "Back" button for
// the caller to bind.
engine::GameObject& add_customization_panel(engine::World& w, engine::GameObject& canvas, game::carsel& cars,
                                            const std::vector<engine::MeshRenderer*>& bodies,
                                            engine::GameObject& loading, engine::GameObject& orbit);

// The close-up camera rigs of the rim and spoiler strips (cam_rim, cam_spoiler) round
// the car on `stand`, with their held arrows; the screen's tabs and back button switch
// them on again after the orbit view.
void add_camera_rigs(engine::World& w, game::zu_customization& screen, engine::GameObject& stand);

}  // namespace content::scenes::main_menu
