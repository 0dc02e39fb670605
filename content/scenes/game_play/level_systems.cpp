// The places of the level's score, fail and intro pieces. Their components come with
// the scoring, the revive and the start sequence; a build that has a type registered
// gets it attached here, one that has not keeps the bare object, so scene paths and
// QA scripts stay the same either way.
#include "content/scenes/game_play/game_play_parts.h"
#include "engine/render/camera.h"

namespace content::scenes::game_play {

void add_level_systems(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  add_score_system(w, root, canvas, ui);
  add_fail_system(w, root, canvas, ui);

  // The three-camera fly-over of the intro: shown one after another, then hidden. The
  // intro's own components are set up with the start sequence.
  engine::GameObject& cams = w.create_object("ani cams", &root);
  const engine::Vec3 spots[] = {{20, 15, 200}, {-15, 8, 100}, {0, 4, -12}};
  const char* names[] = {"cam3", "cam2", "cam1"};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& cam = w.create_object(names[i], &cams);
    cam.transform().set_position(spots[i]);
    cam.transform().look_at({0, 0, 100});
    cam.add_component<engine::Camera>().depth = 5;
    cam.set_active(false);
  }
  cams.set_active(false);
  // The countdown and its end, driven by the start sequence.
  w.create_object("countdown", &root).set_active(false);
  w.create_object("countaniend", &root).set_active(false);
}

}  // namespace content::scenes::game_play
