// The parking-jam puzzle's adverts: the small banner from its menu on and while a car
// park is played, an interstitial on the win and fail panels, the medium banner on
// the pause panel, and an interstitial when the player leaves from it (HOME).
#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/ui/button.h"
#include "game/parking_jam/GameManager.h"
#include "game/placements/AdsHandler.h"
#include "game/placements/Gameplay_MB.h"
#include "game/placements/MediumBannerHandler.h"

namespace content::scenes::placements {
namespace {

// HOME on the pause panel asks for an interstitial (AdsHandler.showAD) before it leaves.
void add_leaving_interstitial(engine::GameObject& pause) {
  engine::GameObject* home = pause.find_child("Home");
  auto* button = home ? home->get_component<engine::Button>() : nullptr;
  if (!button) return;
  pause.add_component<game::AdsHandler>();
  button->on_click.insert(button->on_click.begin(), call(pause, "AdsHandler", "showAD"));
}

}  // namespace

void place_parking_jam_menu(engine::World&, engine::GameObject& root) {
  if (engine::GameObject* menu = root.find_child("Canvas/MenuPanel")) add_ad_call(*menu, {.Load_Ban = true, .Load_Int = true});
}

void place_parking_jam(engine::World&, engine::GameObject&, game::GameManager& gm) {
  if (engine::GameObject* play = gm.GameUI.get()) add_ad_call(*play, {.Fight = true});
  if (engine::GameObject* win = gm.WinUI.get()) {
    add_ad_call(*win, {.Inter = true});
    win->add_component<game::Gameplay_MB>();
  }
  if (engine::GameObject* fail = gm.FailUI.get()) add_ad_call(*fail, {.Inter = true});
  if (engine::GameObject* pause = gm.PauseUI.get()) {
    pause->add_component<game::MediumBannerHandler>();
    add_leaving_interstitial(*pause);
  }
}

}  // namespace content::scenes::placements
