// The level's score component: the run's clocks, the completion and the result panel.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"

namespace content::scenes::game_play {

namespace {
constexpr const char* kUi = "GamePlayUI";
}  // namespace

void add_score_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  engine::GameObject& rewards =
      add_image(w, canvas, "Rewards_panel", "rewards_background", {0, 0, 1920, 1080}, false).game_object();
  ui.coinsfinal = engine::Ref<engine::Text>(add_text(w, rewards, "coinsfinal", "0", 56, {860, 300, 200, 80}));
  add_image_button(w, rewards, "next", "btn_next", {1160, 840, 360, 140}).on_click = {call(root, kUi, "Success"),
                                                                                     call(root, kUi, "OnNext")};
  add_image_button(w, rewards, "restart", "btn_restart", {780, 840, 360, 140}).on_click = {
      call(root, kUi, "OnCompleteRestart")};
  add_image_button(w, rewards, "home", "btn_home", {400, 840, 360, 140}).on_click = {call(root, kUi, "HomeSuccess"),
                                                                                     call(root, kUi, "OnHome")};
  attach_if_registered(w.create_object("ScoreSystem", &root), "GCParkingbarScrip");
}

}  // namespace content::scenes::game_play
