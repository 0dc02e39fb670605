// The cameras of a car level. The driving camera hangs under "rcc_cam", which the
// intro hides:
//
//   rcc_cam
//     rccam            the vehicle camera (the controller's rig) and a smooth follow,
//                      which the stunt zones switch between; crashes switch it off
//       Pivot          first child; its second child is the start view CameraOn hides
//         Main Camera  the camera that draws (BrainCamera, and the normal driving
//                      camera orgcam); hammers shake it
//         StartCameraView
//       anicam         the stunt camera, off until a "stunton" zone
//
// The dance stage holds the celebration's spot, cameras and dancers; the cut scenes
// are the pictures the "Animation" and "Animationn" finishes play.
#include "content/scenes/game_play/game_play_parts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"

namespace content::scenes::game_play {

namespace {

constexpr engine::Vec3 kDanceStage{0, 0, -80};

engine::Camera& add_camera(engine::World& w, engine::GameObject& parent, const char* name, float depth) {
  engine::GameObject& o = w.create_object(name, &parent);
  auto& cam = o.add_component<engine::Camera>();
  cam.depth = depth;
  return cam;
}

void add_dance_stage(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui) {
  engine::GameObject& stage = w.create_object("DanceStage", &root);
  stage.transform().set_position(kDanceStage);
  auto& floor = stage.add_component<engine::MeshRenderer>();
  floor.size = {16, 0.2f, 16};
  floor.offset = {0, -0.1f, 0};
  floor.color = {0.3f, 0.1f, 0.4f, 1};
  floor.material = "stage";
  engine::GameObject& spot = w.create_object("dancepos", &stage);
  spot.set_tag("dancepos");
  spot.transform().set_local_position({0, 0.95f, 0});

  const engine::Vec3 cam_spots[] = {{0, 3, 9}, {-7, 2, -5}};
  for (int i = 0; i < 2; ++i) {
    engine::Camera& cam = add_camera(w, stage, ("dancecam " + std::to_string(i + 1)).c_str(), 3);
    cam.game_object().transform().set_local_position(cam_spots[i]);
    cam.game_object().transform().look_at(spot.transform().position());
    cam.game_object().set_active(false);
    ui.dancecam.push_back(cam.game_object().ref());
  }
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& boy = w.create_object("danceboy " + std::to_string(i + 1), &stage);
    boy.transform().set_local_position({i == 0 ? -3.f : 3.f, 0, 1.5f});
    auto& look = boy.add_component<engine::MeshRenderer>();
    look.shape = engine::Primitive::Capsule;
    look.size = {0.6f, 1.8f, 0.6f};
    look.offset = {0, 0.9f, 0};
    look.color = {0.9f, 0.5f, 0.2f, 1};
    look.material = "character";
    boy.set_active(false);
    ui.danceboy.push_back(boy.ref());
  }
}

engine::GameObject& add_cut_scene(engine::World& w, engine::GameObject& root, const char* name, engine::Vec3 at) {
  engine::GameObject& scene = w.create_object(name, &root);
  scene.transform().set_position(at);
  engine::Camera& cam = add_camera(w, scene, "CutSceneCamera", 4);
  cam.game_object().transform().set_local_position({6, 3, -6});
  cam.game_object().transform().look_at(at);
  scene.set_active(false);
  return scene;
}

}  // namespace

DrivingCameras add_cameras(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui) {
  DrivingCameras out;
  engine::GameObject& driving = w.create_object("rcc_cam", &root);
  ui.rcc_cam = driving.ref();

  engine::GameObject& rig = w.create_object("rccam", &driving);
  rig.transform().set_position(kCarStart + engine::Vec3{0, 2.2f, -6.5f});
  auto& follow = rig.add_component<platform::VehicleCamera>();
  auto& smooth = rig.add_component<platform::SmoothFollow>();
  smooth.distance = 9;
  smooth.height = 4;
  smooth.set_enabled(false);  // the "start_stunt" zones switch to it
  ui.rccam = rig.ref();
  ui.CycleCamera = engine::Ref<platform::VehicleCamera>(follow);

  engine::GameObject& pivot = w.create_object("Pivot", &rig);
  // Named as every scene names the camera that draws.
  engine::Camera& brain = add_camera(w, pivot, "Main Camera", 1);
  brain.game_object().set_tag("MainCamera");
  ui.BrainCamera = brain.game_object().ref();
  w.create_object("StartCameraView", &pivot);

  engine::Camera& stunt = add_camera(w, rig, "anicam", 2);
  stunt.game_object().transform().set_local_position({3, 1, 2});
  stunt.set_enabled(false);

  add_dance_stage(w, root, ui);
  out.rig = &rig;
  out.brain = &brain.game_object();
  out.stunt = &stunt.game_object();
  out.cutscen = &add_cut_scene(w, root, "cutscen", {0, 0, -120});
  out.cutscen2 = &add_cut_scene(w, root, "cutscen2", {0, 0, -150});
  return out;
}

}  // namespace content::scenes::game_play
