// The start-up scene (build index 0): the ad manager's object and the first loading
// screen, which opens the main menu.
#include "content/scenes/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/Loading.h"
#include "game/shell/OrientaionSetter.h"

namespace content::scenes {
namespace {

// The bar moves Speed x time scale / 100 a frame: 100 / 120 fills it in 120 frames,
// two seconds at 60 frames per second.
constexpr float kSplashBarSpeed = 100.f / 120.f;

void add_loading_panel(engine::World& w) {
  engine::GameObject& canvas = w.create_object("Canvas");
  canvas.add_component<game::OrientaionSetter>().isLeftOriented = true;

  engine::GameObject& panel = w.create_object("LoadingPanel", &canvas);
  auto& background = panel.add_component<engine::Image>();
  background.set_sprite("loading_background");
  background.set_rect({0, 0, 1920, 1080});

  engine::GameObject& bar = w.create_object("slider", &panel);
  auto& slider = bar.add_component<engine::Slider>();
  slider.min_value = 0;
  slider.max_value = 1;
  slider.interactable = false;
  slider.set_rect({360, 900, 1200, 40});

  engine::GameObject& label = w.create_object("displayText", &panel);
  auto& text = label.add_component<engine::Text>();
  text.set_text("0%");
  text.font_size = 40;
  text.set_rect({860, 830, 200, 60});

  auto& loading = panel.add_component<game::Loading>();
  loading.Next_Scene = kMainMenu;
  loading.slider = slider;
  loading.displayText = text;
  loading.Speed = kSplashBarSpeed;
}

}  // namespace

void build_splash(engine::World& w) {
  add_main_camera(w);
  // Filled in by the ad manager's own task; it keeps itself across scene loads.
  w.create_object("AdsManager");
  add_loading_panel(w);
}

}  // namespace content::scenes
