// The parking-jam puzzle's adverts: the small banner from its menu on and while a car
// park is played, an interstitial on the win and fail panels, the medium banner on
// the pause panel.
#include "content/scenes/placements/placement_parts.h"
#include "game/parking_jam/GameManager.h"
#include "game/placements/Gameplay_MB.h"
#include "game/placements/MediumBannerHandler.h"

namespace content::scenes::placements {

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
  if (engine::GameObject* pause = gm.PauseUI.get()) pause->add_component<game::MediumBannerHandler>();
}

}  // namespace content::scenes::placements
