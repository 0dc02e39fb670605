// The level's fail component: lives after a crash, fail zones, the fail panel and revive.
// The panel offers the revive while its ring drains, then only restart and home; after a
// revive the driving canvas and the driving camera come back.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/audio/audio_source.h"
#include "game/car_levels/GCFailScript.h"
#include "game/shell/Soundschange.h"

namespace content::scenes::game_play {

namespace {
constexpr const char* kUi = "GamePlayUI";
constexpr const char* kFail = "GCFailScript";
}  // namespace

void add_fail_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  engine::GameObject& fail =
      add_image(w, canvas, "FailPanel", "fail_background", {0, 0, 1920, 1080}, false).game_object();
  engine::GameObject& system = w.create_object("FailSystem", &root);
  add_text(w, fail, "Title", "LEVEL FAILED", 80, {560, 160, 800, 120});
  // The panel's own tune takes over from the mode music while it shows; a revive (or
  // anything else that closes the panel) brings the mode music back.
  auto& tune = fail.add_component<engine::AudioSource>();
  tune.clip = {"fail_tune", 0};
  tune.play_on_awake = true;
  fail.add_component<game::Soundschange>();

  // The revive button inside the countdown's ring.
  engine::Button& revive = add_image_button(w, fail, "revive", "btn_revive", {910, 450, 300, 300});
  revive.on_click = {call(system, kFail, "revivefunctionality", engine::Value(std::int32_t{0}))};
  engine::Image& fill = add_image(w, revive.game_object(), "fill", "revive_fill", {860, 400, 400, 400});
  ui.fill = engine::Ref<engine::Image>(fill);
  add_image_button(w, fail, "nothanks", "btn_no_thanks", {910, 760, 300, 60}).on_click = {
      call(system, kFail, "slideroff")};

  // The fail event went out when the panel opened; restart only plays the level again.
  add_image_button(w, fail, "restart", "btn_restart", {880, 840, 360, 140}).on_click = {call(root, kUi, "OnRestart")};
  add_image_button(w, fail, "home", "btn_home", {1280, 840, 360, 140}).on_click = {call(root, kUi, "HomeFail"),
                                                                                 call(root, kUi, "OnHome")};

  auto& script = system.add_component<game::GCFailScript>();
  script.FailPanel = fail.ref();
  // The driving canvas holds the driving buttons and the in-level panel: both come back.
  script.CycleControlpanel = ui.rcc_canvas;
  script.CyccleCam = engine::Ref<engine::Behaviour>(ui.CycleCamera);
  script.revivefill = ui.fill;
  script.revivebtn = revive.game_object().ref();
}

}  // namespace content::scenes::game_play
