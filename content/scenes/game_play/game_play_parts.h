#pragma once
// The "GamePlay" scene is built in parts: the level holders, the car models, the
// cameras, the driving canvas and its panels, the sounds, and the places of the level's
// score, fail and intro pieces. Each part fills the fields of the level controller
// (and of the other components) that name its objects.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/car_levels/GamePlayUI.h"

namespace content::scenes::game_play {

// Where the car starts, facing +z; Reset lowers the car 0.7 below its marker, so the
// spot sits high enough for that to stay above the road.
inline constexpr engine::Vec3 kCarStart{0, 1.0f, 0};

// What the cameras and the canvas hand to the car models.
struct DrivingCameras {
  engine::GameObject* rig = nullptr;       // rccam: the vehicle camera and the smooth follow
  engine::GameObject* brain = nullptr;     // BrainCamera: the camera that draws, orgcam
  engine::GameObject* stunt = nullptr;     // anicam
  engine::GameObject* cutscen = nullptr;
  engine::GameObject* cutscen2 = nullptr;
};

struct DrivingButtons {
  engine::GameObject* gas = nullptr;
  engine::GameObject* brake = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* nitro = nullptr;
};

// The three level holders and their template lists (index = level number).
void add_level_holders(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui);
// The driving cameras, the dance stage with its cameras and dancers, the cut scenes.
DrivingCameras add_cameras(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui);
// The canvas ("Canvas"): driving canvas and buttons, in-level panel, pause panel, intro
// overlay and screen effects.
DrivingButtons add_canvas(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui);
// Pick-up sounds, countdown voices, the music and the race sound.
void add_sounds(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui);
// "Car Pos", the two markers, "spwan" and one car model per catalogue car under
// "Cars"; returns the car that the stored "MNum" picks (car 0 for an unknown index).
engine::GameObject& add_cars(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui,
                             const DrivingCameras& cams, const DrivingButtons& buttons);
// The nitro and brake assistant of the active car and the bindings of the driving
// buttons to it, to the nitro button's helpers and to the race sound.
void add_air_control(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui, engine::GameObject& car,
                     const DrivingButtons& buttons);
// The objects the score, fail and intro pieces of the level will live on.
void add_level_systems(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui);
// The score component's object ("ScoreSystem") and the result panel ("Rewards_panel").
void add_score_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui);
// The fail component's object ("FailSystem") and the fail panel ("FailPanel").
void add_fail_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui);

}  // namespace content::scenes::game_play
