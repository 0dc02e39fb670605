// The bicycle level's world: the level holder and its templates, the start and the two
// markers, the cameras and the sounds.
//
// The follow camera starts hidden and the cut-scene camera shows the start until the
// controller hands the bicycle over (CameraOn): the follow camera draws over it then.
#include "content/levels/bicycle_levels.h"
#include "content/scenes/cycle_play/cycle_play_parts.h"
#include "content/scenes/look_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "platform/bicycle/BicycleCamera.h"

namespace content::scenes::cycle_play {

namespace {

using engine::GameObject;

GameObject& add_marker(engine::World& w, GameObject& root, const char* name, engine::Vec3 at) {
  GameObject& o = w.create_object(name, &root);
  o.transform().set_position(at);
  return o;
}

void add_cameras(engine::World& w, GameObject& root, game::CicleGameManager& m) {
  GameObject& follow = w.create_object("CycleCamera", &root);
  follow.transform().set_position(kRiderStart + engine::Vec3{0, 2.5f, -6});
  follow.add_component<engine::Camera>().depth = 4;
  auto& cam = follow.add_component<platform::BicycleCamera>();
  cam.offset = {0, 2.2f, -5.5f};
  cam.look_height = 1.2f;
  m.CycleCamera = engine::Ref<platform::BicycleCamera>(cam);
  // The finish's confetti bursts in front of the camera, wherever the finish is.
  GameObject& confetti = w.create_object("ParticlesOnFinish", &follow);
  confetti.transform().set_local_position({0, 0.5f, 4});
  look(confetti, engine::Primitive::Sphere, {2.5f, 2.5f, 0.5f}, {1, 0.8f, 0.2f, 0.7f}, "sparkle");
  confetti.set_active(false);
  m.ParticlesOnFinish = confetti.ref();
  follow.set_active(false);

  // The cut scene looks at the rider from ahead and above while the level starts.
  GameObject& cut = w.create_object("CutScene", &root);
  cut.transform().set_position({5, 3, 9});
  cut.transform().look_at(kRiderStart + engine::Vec3{0, 1, 0});
  cut.add_component<engine::Camera>().depth = 3;
  m.CutSceneCamera = cut.ref();
}

GameObject& add_music(engine::World& w, GameObject& root, const char* name, const char* clip) {
  GameObject& o = w.create_object(name, &root);
  auto& s = o.add_component<engine::AudioSource>();
  s.clip = {clip, 0};
  s.loop = true;
  return o;
}

engine::Ref<engine::AudioSource> add_sound(engine::World& w, GameObject& parent, const char* name, const char* clip) {
  auto& s = w.create_object(name, &parent).add_component<engine::AudioSource>();
  s.clip = {clip, 1};
  return engine::Ref<engine::AudioSource>(s);
}

}  // namespace

void add_cycle_world(engine::World& w, GameObject& root, game::CicleGameManager& m) {
  m.levels_handler = w.create_object("levels_handler", &root).ref();
  m.levels = levels::bicycle_level_templates(levels::kBicycleLevels);
  GameObject& car_pos = add_marker(w, root, "Car Pos", kRiderStart);
  (void)car_pos;
  m.dummy = add_marker(w, root, "dummy", kRiderStart).ref();
  // A fall puts the rider 1.0 above this, back at the start.
  m.dummypnt4reset = add_marker(w, root, "dummypnt4reset", {0, 0.4f, 0}).ref();
  add_cameras(w, root, m);
  GameObject& sounds = w.create_object("Sounds", &root);
  m.stuntsound = add_music(w, sounds, "stuntsound", "music_stunts").ref();
  m.deadlysound = add_music(w, sounds, "deadlysound", "music_deadly").ref();
  m.coinsound = add_sound(w, sounds, "coinsound", "coin");
  m.starsound = add_sound(w, sounds, "starsound", "star");
  m.CheckPointS = add_sound(w, sounds, "CheckPointS", "checkpoint");
}

}  // namespace content::scenes::cycle_play
