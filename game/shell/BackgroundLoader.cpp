#include "game/shell/BackgroundLoader.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/scene/scene_load.h"
#include "game/shell/number_text.h"

namespace game {

bool BackgroundLoader::first_activation() {
  if (activated_before_) return false;
  activated_before_ = true;
  return true;
}

void BackgroundLoader::LoadingWait() { start_routine(LoadScene()); }

engine::Routine BackgroundLoader::LoadScene() {
  co_await engine::next_frame();
  std::shared_ptr<engine::SceneLoad> load = world().load_scene_async(Next_Scene);
  // A name outside the build: the engine has said so, and the loading screen stays.
  if (!load) co_return;
  load->allow_scene_activation = false;
  engine::console().log("Pro :" + float_text(load->progress()));
  while (!load->is_done()) {
    slider->set_value(slider->value() + frame_advance());
    displayText->set_text(percent_text(slider->value()));
    // The loader stops at 0.9 while held back; the bar has to be full as well.
    if (load->progress() >= 0.9f && slider->value() == 1.f) {
      load->allow_scene_activation = true;
      slider->set_value(1.f);
      displayText->set_text("Done");
    }
    co_await engine::next_frame();
  }
}

}  // namespace game
