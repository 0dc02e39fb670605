// "Game": the parking-jam puzzle. The controller builds the selected level (its own
// camera shows the whole car park); the canvas has the in-play display with the pause
// button and the win, fail and pause panels, each leaving through a loading panel.
#include <cmath>

#include "content/jam/jam_template.h"
#include "content/scenes/jam/jam_parts.h"
#include "content/scenes/look_parts.h"
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/scenes.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "game/parking_jam/GameManager.h"
#include "game/scene_behaviours/HideObject.h"
#include "platform/effects/ColorGrading.h"
#include "platform/touch/SwipeGestures.h"

namespace content::scenes {
namespace {


// A box over the middle of the car park, hidden until shown. It covers only its box, so
// the car park stays in sight round it (graded grey at a failure).
engine::GameObject& add_popup(engine::World& w, engine::GameObject& canvas, const char* name, const char* title) {
  engine::GameObject& popup = w.create_object(name, &canvas);
  add_image(w, popup, "Box", "popup_box", {760, 220, 800, 600});
  add_text(w, popup, "Title", title, 64, {810, 280, 700, 120});
  popup.set_active(false);
  return popup;
}

engine::Binding gm_call(game::GameManager& gm, const char* op, engine::Value arg = {}) {
  return call(gm.game_object(), "GameManager", op, std::move(arg));
}

void add_panels(engine::World& w, engine::GameObject& canvas, game::GameManager& gm) {
  engine::GameObject& ui = w.create_object("GameUI", &canvas);
  gm.LevelIndicator = add_text(w, ui, "LevelIndicator", "LEVEL : 1", 56, {760, 140, 400, 80});
  add_caption_button(w, ui, "Pause", {1760, 110, 130, 110}, "II").on_click = {gm_call(gm, "Pause", true)};
  add_text(w, ui, "Hint", "Swipe a car along its length", 36, {660, 990, 600, 60});
  gm.GameUI = ui.ref();

  engine::GameObject& loading_menu = jam::add_loading(w, canvas, "LoadingMenu", kParkingJamMenu);
  engine::GameObject& loading_restart = jam::add_loading(w, canvas, "LoadingRestart", kGame);
  gm.LoadingMenu = loading_menu.ref();
  gm.LoadingRestart = loading_restart.ref();

  engine::GameObject& win = add_popup(w, canvas, "WinUI", "PARKING CLEARED!");
  add_caption_button(w, win, "Next", {960, 450, 400, 130}, "NEXT").on_click = {gm_call(gm, "NextLevel")};
  add_caption_button(w, win, "Retry", {820, 620, 300, 110}, "REPLAY").on_click = {gm_call(gm, "RetryLevel")};
  add_caption_button(w, win, "Home", {1200, 620, 300, 110}, "HOME").on_click = {gm_call(gm, "LoadMenu")};
  gm.WinUI = win.ref();

  // After a failure the selection is unchanged, so NextLevel is the one that replays it.
  engine::GameObject& fail = add_popup(w, canvas, "FailUI", "OUCH! LEVEL FAILED");
  add_caption_button(w, fail, "Retry", {960, 450, 400, 130}, "RETRY").on_click = {gm_call(gm, "NextLevel")};
  add_caption_button(w, fail, "Home", {960, 620, 400, 110}, "HOME").on_click = {gm_call(gm, "LoadMenu")};
  gm.FailUI = fail.ref();

  engine::GameObject& pause = add_popup(w, canvas, "PauseUI", "PAUSED");
  add_caption_button(w, pause, "Resume", {960, 450, 400, 130}, "RESUME").on_click = {gm_call(gm, "Pause", false)};
  add_caption_button(w, pause, "Home", {960, 620, 400, 110}, "HOME").on_click = {gm_call(gm, "LoadMenu")};
  gm.PauseUI = pause.ref();
}

// The burst at a win or a failure: a ring of sparks over the park for two seconds.
engine::GameObject& add_stars(engine::World& w, engine::GameObject& root) {
  engine::GameObject& stars = w.create_object("Stars", &root);
  for (int i = 0; i < 8; ++i) {
    engine::GameObject& s = w.create_object("Star" + std::to_string(i + 1), &stars);
    float a = static_cast<float>(i) * 0.785f;
    s.transform().set_local_position({3 * std::cos(a), 2.5f, 3 * std::sin(a)});
    look(s, engine::Primitive::Sphere, {0.35f, 0.35f, 0.35f}, {1, 0.9f, 0.2f, 1});
  }
  stars.add_component<game::HideObject>().HideDelay = 2;
  stars.set_active(false);
  return stars;
}

}  // namespace

void build_game(engine::World& w) {
  engine::GameObject& root = add_scene_root(w, kGame);
  // The gestures first: the cars built later hear a swipe in the frame it happens.
  w.create_object("SwipeGestures", &root).add_component<platform::SwipeGestures>();
  w.create_object("AudioManager2").add_component<engine::AudioSource>();
  engine::GameObject& cam = add_main_camera(w);
  cam.add_component<platform::ColorGrading>().set_enabled(false);  // on at a failure

  engine::GameObject& holder = w.create_object("GameManager", &root);
  auto& gm = holder.add_component<game::GameManager>();
  gm.Levels = content::jam::jam_level_templates();
  gm.HappyEmojies = content::jam::happy_reactions();
  gm.SadEmojies = content::jam::sad_reactions();
  gm.Cam = cam.ref();
  gm.Stars = add_stars(w, root).ref();

  engine::GameObject& canvas = w.create_object("Canvas", &root);
  add_panels(w, canvas, gm);
  placements::place_parking_jam(w, root, gm);
}

}  // namespace content::scenes
