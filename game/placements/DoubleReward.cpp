/*
 * Doubles the stored coin balance in return for a rewarded advert. Get_Coins arms GiveReward and
 * sends the request; its callback leads to Chk_Coins, which pays only while the flag is up and
 * then lowers it. Enabling lowers the flag too, so a new activation starts with nothing owed.
 */
#include "game/placements/DoubleReward.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/menu/GameMenu.h"
#include "game/placements/ad_calls.h"
#include "game/placements/rewarded_request.h"

namespace game {

void DoubleReward::on_enable() {
  GiveReward = false;
  start_routine(read_balance());
}

engine::Routine DoubleReward::read_balance() {
  // Real time, so the balance appears even while the game's time scale is zero.
  co_await engine::wait_real_seconds(2);
  CoinValue = world().prefs().get_int("cashin");
  if (engine::Text* t = Rewardtxt.get()) t->set_text(std::to_string(CoinValue));
}

void DoubleReward::Get_Coins() {
  GiveReward = true;
  engine::Ref<DoubleReward> self(*this);
  // The callback holds a reference, not a bare pointer, and does nothing if the component is gone
  // by then.
  placements::request_rewarded(*this, {.overlay = Reward, .hide_medium_banner = true}, [self] {
    if (DoubleReward* d = self.get()) d->Chk_Coins();
  });
}

void DoubleReward::Chk_Coins() {
  if (!GiveReward) return;
  engine::PrefsStore& prefs = world().prefs();
  // Read afresh rather than taken from CoinValue, which may be older than the last change to the
  // balance. With 250 stored, 250 + 250 writes back 500.
  const std::int32_t coins = prefs.get_int("cashin");
  // A balance near the top stays full rather than wrapping round.
  CoinValue = engine::saturating_add(coins, coins);
  engine::console().log("Total Coins " + std::to_string(CoinValue));
  prefs.set_int("cashin", CoinValue);
  if (engine::Text* t = Rewardtxt.get()) t->set_text(std::to_string(CoinValue));
  if (isMainMenu)
    if (GameMenu* menu = GameMenu::inst.get()) menu->coinsupdate();
  if (isGamePanel) placements::show_medium_banner_bottom_left();
  GiveReward = false;
}

void DoubleReward::reflect(engine::TypeBuilder<DoubleReward>& t) {
  t.field("Reward", &DoubleReward::Reward)
      .field("CoinValue", &DoubleReward::CoinValue)
      .field("isMainMenu", &DoubleReward::isMainMenu)
      .field("isGamePanel", &DoubleReward::isGamePanel)
      .field("Rewardtxt", &DoubleReward::Rewardtxt)
      .field("GiveReward", &DoubleReward::GiveReward)
      .op("Get_Coins", &DoubleReward::Get_Coins)
      .op("Chk_Coins", &DoubleReward::Chk_Coins);
}

}  // namespace game
