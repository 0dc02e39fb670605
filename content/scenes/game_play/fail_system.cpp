// The level's fail component: lives after a crash, fail zones, the fail panel and revive.
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/widget_parts.h"

namespace content::scenes::game_play {

namespace {
constexpr const char* kUi = "GamePlayUI";
}  // namespace

void add_fail_system(engine::World& w, engine::GameObject& root, engine::GameObject& canvas, game::GamePlayUI& ui) {
  engine::GameObject& fail =
      add_image(w, canvas, "FailPanel", "fail_background", {0, 0, 1920, 1080}, false).game_object();
  ui.fill = engine::Ref<engine::Image>(add_image(w, fail, "fill", "revive_fill", {760, 400, 400, 400}));
  add_image_button(w, fail, "restart", "btn_restart", {780, 840, 360, 140}).on_click = {call(root, kUi, "FB_fail"),
                                                                                       call(root, kUi, "OnRestart")};
  add_image_button(w, fail, "home", "btn_home", {400, 840, 360, 140}).on_click = {call(root, kUi, "HomeFail"),
                                                                                 call(root, kUi, "OnHome")};
  attach_if_registered(w.create_object("FailSystem", &root), "GCFailScript");
}

}  // namespace content::scenes::game_play
