// The customisation screen's two close-up camera rigs: the rim view low beside the car,
// the spoiler view high behind it. Each rig lives on its kind's strip, so it is the view
// while that strip is open, and its four arrows, held, turn it round the car. VIEW (the
// orbit view) switches both off; a tab or leaving the screen brings them back.
#include "content/scenes/main_menu/garage_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/render/camera.h"
#include "game/garage/camorbit.h"
#include "game/garage/zu_customization.h"

namespace content::scenes::main_menu {
namespace {

using engine::GameObject;
using engine::Vec3;

// Over the stand camera (depth 1), under the orbit view (depth 2).
constexpr float kRigDepth = 1.5f;
// Held arrows turn the rig half a degree a frame.
constexpr float kRigStep = 2;

void add_arrows(engine::World& w, GameObject& rig) {
  struct Arrow {
    const char* name;
    const char* sprite;
    float x;
  };
  const Arrow arrows[] = {{"Left", "arrow_left", 40}, {"Up", "arrow_up", 165}, {"Down", "arrow_down", 290},
                          {"Right", "arrow_right", 415}};
  const char* fields[] = {"left", "up", "down", "right"};
  for (int i = 0; i < 4; ++i) {
    platform::DriveButton& b = add_hold_button(w, rig, arrows[i].name, arrows[i].sprite, {arrows[i].x, 760, 110, 110}, "");
    b.on_press = {engine::Binding{rig.ref(), "camorbit", fields[i], true}};
    b.on_release = {engine::Binding{rig.ref(), "camorbit", fields[i], false}};
  }
}

// A rig on `strip`: a camera at `from` (beside the stand) looking at `at`, turned round
// it by its arrows.
GameObject& add_rig(engine::World& w, GameObject& strip, GameObject& stand, const char* name, Vec3 from, Vec3 at) {
  GameObject& focus = w.create_object(std::string(name) + "Focus", &stand);
  focus.transform().set_local_position(at);
  GameObject& rig = w.create_object(name, &strip);
  rig.transform().set_position(stand.transform().position() + from);
  rig.add_component<engine::Camera>().depth = kRigDepth;
  auto& orbit = rig.add_component<game::camorbit>();
  orbit.target = focus.ref();
  orbit.x = kRigStep;
  add_arrows(w, rig);
  return rig;
}

void bring_back_on(GameObject* button, GameObject& rim, GameObject& spoiler) {
  auto* b = button ? button->get_component<engine::Button>() : nullptr;
  if (!b) return;
  b->on_click.push_back(set_active(rim, true));
  b->on_click.push_back(set_active(spoiler, true));
}

}  // namespace

void add_camera_rigs(engine::World& w, game::zu_customization& screen, engine::GameObject& stand) {
  GameObject* rims = screen.rimslider.get();
  GameObject* spoilers = screen.spoilerslider.get();
  if (!rims || !spoilers) return;
  GameObject& rim = add_rig(w, *rims, stand, "cam_rim", {-4.4f, 1.1f, -4.0f}, {0, 0.35f, 0});
  GameObject& spoiler = add_rig(w, *spoilers, stand, "cam_spoiler", {0, 3.4f, 4.2f}, {0, 1.1f, 0});
  screen.cam_rim = rim.ref();
  screen.cam_spoiler = spoiler.ref();
  for (GameObject* tab : {screen.mainpaintbtn.get(), screen.mainrimntbtn.get(), screen.mainspoilerbtn.get(),
                          screen.backbtn.get()})
    bring_back_on(tab, rim, spoiler);
}

}  // namespace content::scenes::main_menu
