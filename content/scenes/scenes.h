#pragma once
// One builder per scene of the build list, and the names the build list gives them.
#include "engine/core/world.h"

namespace content::scenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kParkingJamMenu = "ParkingJamMenu";

void build_splash(engine::World& w);
void build_main_menu(engine::World& w);
// "GamePlay" holds a car level, or a bicycle level when the player chose the bicycle
// (stored "cyclemode" 1) for the stunt set, the only set with bicycle levels.
void build_game_play(engine::World& w);
void build_car_play(engine::World& w);
void build_cycle_play(engine::World& w);
// Whether the stored choice asks for a bicycle level.
bool bicycle_chosen(engine::World& w);
void build_game(engine::World& w);
void build_parking_jam_menu(engine::World& w);

// Pieces every scene has.
engine::GameObject& add_scene_root(engine::World& w, const char* scene_name);
engine::GameObject& add_main_camera(engine::World& w);

}  // namespace content::scenes
