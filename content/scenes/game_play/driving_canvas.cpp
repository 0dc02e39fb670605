// The canvas of a car level. The driving canvas ("rcc_canvas") holds the driving
// buttons ("rcc_btns") and the in-level panel ("RcPanel"); over it lie the pause panel,
// the intro overlay, the screen effects, the checkpoint caption and the hero's buttons.
// The result and fail panels are built with the score and fail components.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "platform/vehicle/DriveButton.h"

namespace content::scenes::game_play {

namespace {

using engine::GameObject;
using engine::LayoutRect;

constexpr const char* kUi = "GamePlayUI";

engine::Ref<engine::Text> text_ref(engine::Text& t) { return engine::Ref<engine::Text>(t); }

GameObject& add_group(engine::World& w, GameObject& parent, const char* name, bool shown = true) {
  GameObject& o = w.create_object(name, &parent);
  o.set_active(shown);
  return o;
}

GameObject& add_drive_button(engine::World& w, GameObject& parent, const char* name, const char* sprite,
                             LayoutRect rect) {
  engine::Image& img = add_image(w, parent, name, sprite, rect);
  img.game_object().add_component<platform::DriveButton>().set_rect(rect);
  return img.game_object();
}

engine::Button& add_control(engine::World& w, GameObject& parent, const char* name, LayoutRect rect,
                            std::vector<engine::Binding> on_click) {
  engine::Button& b = add_image_button(w, parent, name, std::string("btn_") + name, rect);
  b.on_click = std::move(on_click);
  return b;
}

DrivingButtons add_driving_buttons(engine::World& w, GameObject& driving, game::GamePlayUI& ui) {
  GameObject& btns = add_group(w, driving, "rcc_btns");
  ui.rcc_btns = btns.ref();
  DrivingButtons out;
  out.left = &add_drive_button(w, btns, "left", "btn_left", {60, 800, 200, 200});
  out.right = &add_drive_button(w, btns, "right", "btn_right", {300, 800, 200, 200});
  out.brake = &add_drive_button(w, btns, "brake", "btn_brake", {1380, 820, 200, 200});
  out.gas = &add_drive_button(w, btns, "gas", "btn_gas", {1640, 760, 220, 260});
  out.nitro = &add_drive_button(w, btns, "Nos", "btn_nitro", {1640, 500, 200, 200});
  ui.Nos = out.nitro->ref();
  return out;
}

void add_rc_panel(engine::World& w, GameObject& driving, GameObject& root, game::GamePlayUI& ui) {
  GameObject& panel = add_group(w, driving, "RcPanel");
  ui.RcPanel = panel.ref();
  add_control(w, panel, "pause", {1800, 100, 100, 100}, {call(root, kUi, "OnPause")});
  add_control(w, panel, "reset", {1680, 100, 100, 100}, {call(root, kUi, "Reset")});
  add_image(w, panel, "CoinIcon", "coin_icon", {20, 100, 80, 80});
  ui.coins = text_ref(add_text(w, panel, "coins", "0", 48, {110, 110, 200, 60}));
  // Small captions over the read-outs, so the numbers say what they count.
  add_text(w, panel, "lives_label", "LIVES", 24, {380, 80, 100, 34});
  ui.lives_txt = text_ref(add_text(w, panel, "lives_txt", "0", 48, {380, 110, 100, 60}));
  ui.heart1 = add_image(w, panel, "heart1", "heart", {480, 100, 80, 80}, false).game_object().ref();
  ui.heart2 = add_image(w, panel, "heart2", "heart", {570, 100, 80, 80}, false).game_object().ref();
  add_text(w, panel, "level_label", "LEVEL", 24, {900, 140, 120, 30});
  ui.LevelNoTxt = text_ref(add_text(w, panel, "LevelNoTxt", "1", 48, {900, 160, 120, 60}));
  ui.checkpoint_image = add_image(w, panel, "checkpoint_image", "checkpoint_saved", {760, 240, 400, 80}, false)
                            .game_object()
                            .ref();
  ui.magnet_img = add_image(w, panel, "magnet_img", "magnet_on", {760, 330, 400, 80}, false).game_object().ref();

  engine::Ref<GameObject>* lit[3] = {&ui.startani1, &ui.startani2, &ui.startani3};
  engine::Ref<GameObject>* glow[3] = {&ui.startanicom1, &ui.startanicom2, &ui.startanicom3};
  add_text(w, panel, "stars_label", "STARS", 24, {1300, 240, 320, 30});
  for (int i = 0; i < 3; ++i) {
    const float x = 1300 + 110.f * static_cast<float>(i);
    // The empty slot under each star, so the player sees how many are still to win.
    add_image(w, panel, "starslot" + std::to_string(i + 1), "star_empty", {x + 15, 155, 70, 70});
    *lit[i] = add_image(w, panel, "startani" + std::to_string(i + 1), "star_lit", {x, 140, 100, 100}, false)
                  .game_object()
                  .ref();
    *glow[i] = add_image(w, panel, "startanicom" + std::to_string(i + 1), "star_glow", {x - 10, 130, 120, 120}, false)
                   .game_object()
                   .ref();
  }

  engine::Image& frame = add_image(w, panel, "timerimage", "timer_frame", {860, 240, 200, 100}, false);
  ui.timerimage = frame.game_object().ref();
  ui.timertxt = text_ref(add_text(w, frame.game_object(), "timertxt", "60", 56, {880, 250, 160, 80}));
  ui.bonusins = add_text(w, panel, "bonusins", "FINISH BEFORE THE CLOCK RUNS OUT!", 40, {560, 360, 800, 80}, false)
                    .game_object()
                    .ref();

  // The magnet bar: its first child carries the fill the magnet empties.
  GameObject& bar = add_image(w, panel, "M_fill", "magnet_bar", {20, 210, 300, 40}, false).game_object();
  add_image(w, bar, "Fill", "magnet_fill", {24, 214, 292, 32});
}

void add_pause_panel(engine::World& w, GameObject& canvas, GameObject& root, game::GamePlayUI& ui) {
  GameObject& panel = add_image(w, canvas, "PausePanel", "pause_background", {0, 0, 1920, 1080}, false).game_object();
  ui.PausePanel = panel.ref();
  add_text(w, panel, "Title", "PAUSED", 72, {900, 200, 400, 100});
  add_control(w, panel, "resume", {900, 380, 400, 120}, {call(root, kUi, "OnResume")});
  add_control(w, panel, "restart", {900, 520, 400, 120}, {call(root, kUi, "OnRestart")});
  // Restart without the intro, for this and every later level of the session.
  add_control(w, panel, "restartskip", {900, 660, 400, 120},
              {call(root, kUi, "restart_skip"), call(root, kUi, "OnRestart")});
  add_control(w, panel, "home", {900, 800, 400, 120}, {call(root, kUi, "HomePause"), call(root, kUi, "OnHome")});
}

void add_intro_overlay(engine::World& w, GameObject& canvas, GameObject& root, game::GamePlayUI& ui) {
  // Shown by the intro cameras while they fly over the track; hidden until they run.
  GameObject& view = add_image(w, canvas, "Startraceview", "intro_frame", {0, 0, 1920, 1080}, false).game_object();
  ui.Startraceview = view.ref();
  ui.Deadlytxt_startview =
      add_text(w, view, "Deadlytxt_startview", "DEADLY TRACK", 80, {560, 120, 800, 120}, false).game_object().ref();
  ui.Stuntstxt_startview =
      add_text(w, view, "Stuntstxt_startview", "STUNT TRACK", 80, {560, 120, 800, 120}, false).game_object().ref();
  // The skip button stands on its own: the path intro shows it without the overlay, and
  // only on the first levels (the count's end is bound to it with the start sequence).
  GameObject& skip = add_control(w, canvas, "skip", {1700, 940, 200, 100}, {call(root, kUi, "skipsanicall")})
                         .game_object();
  skip.set_active(false);
  ui.skip = skip.ref();
  GameObject& start = add_image(w, canvas, "StartButton", "btn_start", {760, 760, 400, 160}, false).game_object();
  auto& b = start.add_component<engine::Button>();
  b.set_rect({760, 760, 400, 160});
  b.on_click = {call(root, kUi, "three"), set_active(start, false)};
  ui.StartButton = start.ref();
}

void add_effects(engine::World& w, GameObject& canvas, game::GamePlayUI& ui) {
  ui.highspeedefct = add_image(w, canvas, "highspeedefct", "speed_lines", {0, 0, 1920, 1080}, false).game_object().ref();
  ui.nitrospeedefct =
      add_image(w, canvas, "nitrospeedefct", "nitro_lines", {0, 0, 1920, 1080}, false).game_object().ref();
}

// Captions and buttons the level's own pieces show: the checkpoint caption and its
// sound, and the hero's interaction, jump, guide arrow and fade.
void add_level_prompts(engine::World& w, GameObject& canvas) {
  add_text(w, canvas, "pointsavedtext", "POINT SAVED", 64, {660, 300, 600, 100}, false);
  GameObject& cp_sound = add_group(w, canvas, "cpsound", false);
  auto& s = cp_sound.add_component<engine::AudioSource>();
  s.clip = {"checkpoint_saved", 0};
  s.play_on_awake = true;
  add_image_button(w, canvas, "Interact", "btn_interact", {1500, 600, 240, 120}, false);
  add_image_button(w, canvas, "jump", "btn_jump", {1640, 760, 220, 220}, false);
  add_image(w, canvas, "followarrow", "guide_arrow", {860, 100, 200, 120}, false);
  add_image(w, canvas, "fade", "black", {0, 0, 1920, 1080}, false);
}

}  // namespace

DrivingButtons add_canvas(engine::World& w, GameObject& root, game::GamePlayUI& ui) {
  GameObject& canvas = w.create_object("Canvas", &root);
  add_effects(w, canvas, ui);
  GameObject& driving = add_group(w, canvas, "rcc_canvas");
  ui.rcc_canvas = driving.ref();
  DrivingButtons buttons = add_driving_buttons(w, driving, ui);
  add_rc_panel(w, driving, root, ui);
  add_level_prompts(w, canvas);
  add_pause_panel(w, canvas, root, ui);
  add_intro_overlay(w, canvas, root, ui);
  return buttons;
}

}  // namespace content::scenes::game_play
