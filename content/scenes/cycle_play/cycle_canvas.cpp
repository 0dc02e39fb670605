// The canvas of a bicycle level:
//   CycleControls   the riding buttons (left, right, brake, pedal), pause and reset,
//                   and the display: coins, the lives beside a heart, the level number
//                   and the three star indicators
//   FadeCanvas      a short fade-in when the player gets the bicycle
//   StartButton     "RIDE!", shown at the hand-over, gone when tapped or after 3 s
//   PausePanel, CompletePanel, FailPanel (the fail component's object: "FailSystem")
// The riding controls show from the start; the bicycle takes their input once the
// hand-over gives it to the player.
#include <algorithm>

#include "content/scenes/cycle_play/cycle_play_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "game/car_levels/GCFailScript.h"
#include "game/scene_behaviours/HideObject.h"
#include "platform/vehicle/DriveButton.h"

namespace content::scenes::cycle_play {

namespace {

using engine::GameObject;
using engine::LayoutRect;

// Button bindings name their component and method by string, so the compiler won't notice when a
// class or method is renamed; these constants and the names in the call() bindings have to be
// changed along with it.
constexpr const char* kRun = "CicleGameManager";
constexpr const char* kFail = "GCFailScript";

engine::Ref<engine::Text> text_ref(engine::Text& t) { return engine::Ref<engine::Text>(t); }

GameObject& add_group(engine::World& w, GameObject& parent, const char* name, bool shown = true) {
  GameObject& o = w.create_object(name, &parent);
  o.set_active(shown);
  return o;
}

// A picture button with its caption over it.
engine::Button& add_control(engine::World& w, GameObject& parent, const char* name, LayoutRect rect,
                            std::vector<engine::Binding> on_click, const char* caption) {
  // The picture's name is derived from the button's: "resume" uses "btn_resume".
  engine::Button& b = add_image_button(w, parent, name, std::string("btn_") + name, rect);
  b.on_click = std::move(on_click);
  // The caption takes 45% of the button's height, up to 48, and is centred by its size. A height
  // of 100 gives 45, while 120 would give 54 and is held at 48. The label's rectangle starts from
  // the button's own x and y although it is its child, so rectangles here are canvas positions,
  // not offsets from the parent.
  const float size = std::min(48.f, rect.height * 0.45f);
  add_text(w, b.game_object(), "label", caption, size, {rect.x, rect.y + (rect.height - size) / 2, rect.width, size * 1.2f});
  return b;
}

void add_display(engine::World& w, GameObject& controls, game::CicleGameManager& m) {
  add_image(w, controls, "CoinIcon", "coin_icon", {20, 100, 80, 80});
  m.coins = text_ref(add_text(w, controls, "coins", "0", 48, {110, 110, 200, 60}));
  // The rider's hearts: one heart picture and the count beside it.
  add_image(w, controls, "LivesHeart", "heart", {340, 100, 80, 80});
  m.lives_txt = text_ref(add_text(w, controls, "lives_txt", "0", 48, {430, 110, 100, 60}));
  add_text(w, controls, "LevelLabel", "LEVEL", 40, {800, 150, 140, 60});
  m.LevelNoTxt = text_ref(add_text(w, controls, "LevelNoTxt", "1", 48, {950, 140, 120, 60}));
  // The controller has separate numbered fields for the stars; the two arrays of pointers let one
  // loop fill them. Index 0 goes with the fields ending in 1.
  engine::Ref<GameObject>* lit[3] = {&m.startani1, &m.startani2, &m.startani3};
  engine::Ref<GameObject>* glow[3] = {&m.startanicom1, &m.startanicom2, &m.startanicom3};
  for (int i = 0; i < 3; ++i) {
    // Slots stand at x = 1300, 1410 and 1520. Each glow is 120 wide and starts 10 to the left, so
    // it shows evenly round its 100-wide star. Only the empty slot is visible at first; glow and
    // lit star are built hidden and left to the controller's references.
    const float x = 1300 + 110.f * static_cast<float>(i);
    add_image(w, controls, "starslot" + std::to_string(i + 1), "star_empty", {x, 140, 100, 100});
    *glow[i] = add_image(w, controls, "startanicom" + std::to_string(i + 1), "star_glow", {x - 10, 130, 120, 120}, false)
                   .game_object()
                   .ref();
    *lit[i] = add_image(w, controls, "startani" + std::to_string(i + 1), "star_lit", {x, 140, 100, 100}, false)
                  .game_object()
                  .ref();
  }
}

void add_controls(engine::World& w, GameObject& canvas, GameObject& root, game::CicleGameManager& m) {
  GameObject& controls = add_group(w, canvas, "CycleControls");
  // add_cycle_canvas and bind_riding_buttons both reach the buttons through this reference, so it
  // must be set before either looks for them.
  m.CycleControls = controls.ref();
  // The names "left", "right", "brake" and "pedal" are what bind_riding_buttons searches for; a
  // button renamed here only would leave the bicycles with an empty reference.
  add_hold_button(w, controls, "left", "btn_left", {60, 800, 200, 200}, "<");
  add_hold_button(w, controls, "right", "btn_right", {300, 800, 200, 200}, ">");
  add_hold_button(w, controls, "brake", "btn_brake", {1380, 820, 200, 200}, "BRAKE");
  platform::DriveButton& pedal = add_hold_button(w, controls, "pedal", "btn_pedal", {1640, 760, 220, 260}, "PEDAL");
  // The pedal button also turns the cranks.
  pedal.on_press = {call(root, kRun, "CrankAnimOn")};
  // Press and release form a pair: without this one nothing on the button would stop the cranks
  // once they were started.
  pedal.on_release = {call(root, kRun, "CrankAnimOff")};
  // Pause is bound once the pause panel, drawn over the controls, exists.
  add_control(w, controls, "pause", {1800, 140, 100, 100}, {}, "II");
  add_control(w, controls, "reset", {1680, 140, 100, 100}, {call(root, kRun, "Reset")}, "R");
  add_display(w, controls, m);
}

GameObject& add_pause_panel(engine::World& w, GameObject& canvas, GameObject& root, game::CicleGameManager& m) {
  // The panel covers the full 1920 by 1080 canvas and is built hidden. Its buttons are its
  // children, so they appear and vanish with it.
  GameObject& panel = add_image(w, canvas, "PausePanel", "pause_background", {0, 0, 1920, 1080}, false).game_object();
  m.PausePanel = panel.ref();
  add_text(w, panel, "Title", "PAUSED", 72, {900, 200, 400, 100});
  add_control(w, panel, "resume", {900, 380, 400, 120}, {call(root, kRun, "OnResume")}, "RESUME");
  add_control(w, panel, "restart", {900, 520, 400, 120}, {call(root, kRun, "OnRestart")}, "RESTART");
  add_control(w, panel, "home", {900, 660, 400, 120}, {call(root, kRun, "OnHome")}, "HOME");
  return panel;
}

void add_complete_panel(engine::World& w, GameObject& canvas, GameObject& root, game::CicleGameManager& m) {
  GameObject& panel =
      add_image(w, canvas, "CompletePanel", "complete_background", {0, 0, 1920, 1080}, false).game_object();
  m.CompletePanel = panel.ref();
  add_text(w, panel, "Title", "LEVEL COMPLETE", 80, {560, 160, 800, 120});
  add_image(w, panel, "CoinIcon", "coin_icon", {780, 400, 100, 100});
  // This is a separate text from the riding display's `coins`, so the final count has to be
  // written to it on its own.
  m.coinsfinal = text_ref(add_text(w, panel, "coinsfinal", "0", 64, {900, 410, 300, 80}));
  add_control(w, panel, "next", {1060, 760, 360, 140}, {call(root, kRun, "OnNext")}, "NEXT");
  add_control(w, panel, "restart", {500, 760, 360, 140}, {call(root, kRun, "OnRestart")}, "RESTART");
  add_control(w, panel, "home", {80, 760, 360, 140}, {call(root, kRun, "OnHome")}, "HOME");
}

// The fail component serves the bicycle level as it serves a car level; its panel and
// controls come from this controller a moment after it starts (its `set`).
void add_fail_system(engine::World& w, GameObject& canvas, GameObject& root, game::CicleGameManager& m) {
  GameObject& panel = add_image(w, canvas, "FailPanel", "fail_background", {0, 0, 1920, 1080}, false).game_object();
  m.FailPanel = panel.ref();
  // The component's object hangs under the root and not under the panel, because the panel starts
  // hidden and would keep a component on it inactive as well.
  GameObject& system = w.create_object("FailSystem", &root);
  add_text(w, panel, "Title", "LEVEL FAILED", 80, {560, 160, 800, 120});
  engine::Button& revive = add_image_button(w, panel, "revive", "btn_revive", {910, 450, 300, 300});
  // The argument is wrapped as a 32-bit integer because the method is called by name, with its
  // argument passed as a generic value.
  revive.on_click = {call(system, kFail, "revivefunctionality", engine::Value(std::int32_t{0}))};
  // The fill is centred on the revive button, both at (1060, 600), and extends 50 beyond it on
  // each side.
  engine::Image& fill = add_image(w, revive.game_object(), "fill", "revive_fill", {860, 400, 400, 400});
  // Two calls are bound, with FB_fail listed ahead of the restart. The home button below binds
  // OnHome alone.
  add_control(w, panel, "restart", {880, 840, 360, 140}, {call(root, kRun, "FB_fail"), call(root, kRun, "OnRestart")},
              "RESTART");
  add_control(w, panel, "home", {1280, 840, 360, 140}, {call(root, kRun, "OnHome")}, "HOME");
  auto& script = system.add_component<game::GCFailScript>();
  script.FailPanel = panel.ref();
  script.revivefill = engine::Ref<engine::Image>(fill);
  script.revivebtn = revive.game_object().ref();
}

// Fade and start button are both built hidden, and the controller gets references to them for the
// hand-over. Each carries its own HideObject with its own delay, 0.5 for the fade and 3 for the
// button.
void add_hand_over(engine::World& w, GameObject& canvas, game::CicleGameManager& m) {
  GameObject& fade = add_image(w, canvas, "FadeCanvas", "fade_in", {0, 0, 1920, 1080}, false).game_object();
  fade.add_component<game::HideObject>().HideDelay = 0.5f;
  m.FadeCanvas = fade.ref();
  engine::Button& start = add_image_button(w, canvas, "StartButton", "btn_start", {760, 440, 400, 160}, false);
  add_text(w, start.game_object(), "label", "RIDE!", 64, {760, 480, 400, 80});
  // A tap hides the button's own object, which takes the label along, without calling the
  // controller.
  start.on_click = {set_active(start.game_object(), false)};
  start.game_object().add_component<game::HideObject>().HideDelay = 3;
  m.StartButton = start.game_object().ref();
}

}  // namespace

// Order matters twice. Later children are drawn over earlier ones, so the controls come first and
// the panels after them. The pause button also needs the controls and the pause panel to exist
// before it can be bound.
void add_cycle_canvas(engine::World& w, GameObject& root, game::CicleGameManager& m) {
  GameObject& canvas = w.create_object("Canvas", &root);
  add_controls(w, canvas, root, m);
  GameObject& pause = add_pause_panel(w, canvas, root, m);
  // The button is looked up by the name given in add_controls; if that name changes, this is
  // skipped and the button keeps its empty click list. The binding lists the panel first, then
  // OnPause.
  if (GameObject* b = m.CycleControls->find_child("pause"))
    b->get_component<engine::Button>()->on_click = {set_active(pause, true), call(root, kRun, "OnPause")};
  add_complete_panel(w, canvas, root, m);
  add_fail_system(w, canvas, root, m);
  add_hand_over(w, canvas, m);
}

// Call this after both the canvas and the riders have been built: without controls it returns at
// once, and with no riders in the list the loop has nothing to bind.
void bind_riding_buttons(game::CicleGameManager& m) {
  GameObject* controls = m.CycleControls.get();
  if (!controls) return;
  // A missing object or one without a DriveButton yields an empty reference, so one absent button
  // doesn't stop the others from being bound.
  auto button = [controls](const char* name) {
    GameObject* o = controls->find_child(name);
    auto* b = o ? o->get_component<platform::DriveButton>() : nullptr;
    return b ? engine::Ref<platform::DriveButton>(b) : engine::Ref<platform::DriveButton>();
  };
  // All riders are bound, hidden ones too, so whichever is shown already has its buttons. Empty
  // entries and riders without a bicycle controller are passed over.
  for (auto& rider : m.CyclePlayer) {
    auto* bike = rider ? rider->get_component<platform::BicycleController>() : nullptr;
    if (!bike) continue;
    bike->pedalButton = button("pedal");
    bike->brakeButton = button("brake");
    bike->leftButton = button("left");
    bike->rightButton = button("right");
  }
}

}  // namespace content::scenes::cycle_play
