#include "content/scenes/scenes.h"
#include "engine/render/camera.h"

namespace content::scenes {

// The object the scene's own code will hang under; named after the scene so a QA script
// can tell which scene it is in by path.
engine::GameObject& add_scene_root(engine::World& w, const char* scene_name) { return w.create_object(scene_name); }

engine::GameObject& add_main_camera(engine::World& w) {
  engine::GameObject& cam = w.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.transform().set_position({0, 1, -10});
  cam.add_component<engine::Camera>();
  return cam;
}

}  // namespace content::scenes
