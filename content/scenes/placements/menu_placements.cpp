// The main menu's adverts: the small banner at the top from the start panel on (it stays
// up across the menu's screens), the double-coins button and the promoted game's icon on
// the start panel, the mode lock and the level tries (rewarded adverts), and the
// garage's banner beside its own rewarded unlocks.
#include <string>

#include "content/scenes/placements/placement_parts.h"
#include "content/scenes/widget_parts.h"
#include "engine/ui/image.h"
#include "game/garage/carsel.h"
#include "game/menu/GameMenu.h"
#include "game/placements/ADsIcon.h"
#include "game/placements/DoubleReward.h"
#include "game/placements/Mode_Ads.h"

namespace content::scenes::placements {
namespace {

// The store page of the game the menu's icon promotes.
constexpr const char* kPromotedGameLink = "https://play.example.com/store/apps/details?id=com.stuntworks.racing";

engine::GameObject& add_double_coins(engine::World& w, engine::GameObject& panel) {
  engine::Button& b = add_caption_button(w, panel, "DoubleCoins", {1500, 200, 380, 110}, "2X COINS");
  b.game_object().add_component<game::DoubleReward>().isMainMenu = true;
  b.on_click = {call(b.game_object(), "DoubleReward", "Get_Coins")};
  return b.game_object();
}

void add_promoted_game(engine::World& w, engine::GameObject& panel) {
  engine::Button& icon = add_image_button(w, panel, "ADsIcon", "promo_icon_1", {1700, 660, 180, 180});
  auto& promo = icon.game_object().add_component<game::ADsIcon>();
  promo.Link = kPromotedGameLink;
  for (int i = 1; i <= 3; ++i)
    promo.Image.emplace_back(
        add_image(w, icon.game_object(), "picture" + std::to_string(i), "promo_icon_" + std::to_string(i),
                  {1700, 660, 180, 180}, false));
  icon.on_click = {call(icon.game_object(), "ADsIcon", "Btn_myCall")};
}

// The time trial opens for good once an advert has been watched on its lock.
void add_mode_lock(engine::World& w, engine::GameObject& modes, game::new_AD_Call& ad) {
  engine::GameObject* button = modes.find_child("TimeTrial");
  if (!button) return;
  auto* under = button->get_component<engine::Button>();
  if (!under) return;
  const engine::LayoutRect r = under->rect();
  engine::Button& lock = add_image_button(w, modes, "TimeTrialLock", "level_lock", r);
  add_text(w, lock.game_object(), "label", "WATCH AD", 40, {r.x, r.y + r.height - 90, r.width, 60});
  auto& m = lock.game_object().add_component<game::Mode_Ads>();
  m.ModeName = "TimeTrial";
  m.Ad = engine::Ref<game::new_AD_Call>(ad);
  lock.on_click = {call(lock.game_object(), "Mode_Ads", "OnClick")};
}

// Every lock of a level button offers its one-time try for a rewarded advert: the try
// opens (LevelTry_Rewardvideo, lvltry2) only once the player has watched it.
void add_level_tries(game::GameMenu& menu, game::new_AD_Call& ad) {
  for (auto* locks : {&menu.careerlockimg1, &menu.careerlockimg, &menu.careerlockimg3}) {
    std::int32_t n = 0;
    for (auto& ref : *locks) {
      ++n;
      engine::GameObject* lock = ref.get();
      auto* b = lock ? lock->get_component<engine::Button>() : nullptr;
      if (!b) continue;
      engine::GameObject& m = menu.game_object();
      add_reward_ads(*lock, ad, {call(m, "GameMenu", "LevelTry_Rewardvideo", engine::Value(n)),
                                 call(m, "GameMenu", "lvltry2", engine::Value(n))});
      b->on_click = {call(*lock, "Reward_Ads", "OnClick")};
    }
  }
}

// The garage's coins for an advert (new_AD_Call.Get_Coins_Velk), shown at once on its
// balance; the request waits under the garage's own overlay.
void add_free_coins(engine::GameObject& panel, game::new_AD_Call& ad) {
  auto* garage = panel.get_component<game::carsel>();
  engine::GameObject* button = panel.find_child("FreeCoins");
  if (!garage || !button) return;
  ad.Reward = garage->Reward;
  if (garage->cash) ad.All_Coin = {garage->cash};
  button->get_component<engine::Button>()->on_click = {call(panel, "new_AD_Call", "Get_Coins_Velk")};
}

}  // namespace

void place_main_menu(engine::World& w, engine::GameObject& root, game::GameMenu& menu) {
  if (engine::GameObject* main = menu.MainPanel.get()) {
    game::new_AD_Call& ad = add_ad_call(*main, {.Load_Ban = true, .Load_Int = true});
    engine::GameObject& double_coins = add_double_coins(w, *main);
    add_promoted_game(w, *main);
    double_coins.get_component<game::DoubleReward>()->Reward = add_waiting(w, *main, ad).ref();
  }
  if (engine::GameObject* modes = menu.modeselection.get()) {
    game::new_AD_Call& ad = add_ad_call(*modes, {.Bann = true});
    add_mode_lock(w, *modes, ad);
    add_waiting(w, *modes, ad);
  }
  if (engine::GameObject* levels = menu.careerlevelPanel.get()) {
    game::new_AD_Call& ad = add_ad_call(*levels, {.Bann = true, .Load_Rew = true});
    add_level_tries(menu, ad);
    add_waiting(w, *levels, ad);
  }
  // The garage asks for its rewarded adverts itself (a car, an item); its screens carry
  // the banner, and the car selection offers coins for an advert towards a car's price.
  if (engine::GameObject* cars = menu.carselectionpanel.get()) add_free_coins(*cars, add_ad_call(*cars, {.Bann = true}));
  if (engine::GameObject* custom = root.find_child("Canvas/customizationpanel")) add_ad_call(*custom, {.Bann = true});
}

}  // namespace content::scenes::placements
