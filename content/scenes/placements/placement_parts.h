#pragma once
// Where the game's adverts appear. No screen asks the ad manager for anything itself:
// each scene builder, once its panels exist, hands them to the placer below, which puts
// the placement components on them (the table of what goes where is in the README).
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/placements/Reward_Ads.h"
#include "game/placements/new_AD_Call.h"

namespace game {
class CicleGameManager;
class GameManager;
class GameMenu;
class GamePlayUI;
}  // namespace game

namespace content::scenes::placements {

// The flags of one general placement (new_AD_Call); every flag not named is off.
struct AdFlags {
  bool Bann = false;
  bool MRec = false;
  bool Inter = false;
  bool Load_Ban = false;
  bool Load_Int = false;
  bool Load_Rew = false;
  bool Game_Pannel = false;
  bool Fight = false;
};

// A general placement on `panel`.
game::new_AD_Call& add_ad_call(engine::GameObject& panel, const AdFlags& flags);
// Its waiting overlay for the rewarded adverts it asks for on behalf of the panel's
// buttons, built last so it lies over all of them.
engine::GameObject& add_waiting(engine::World& w, engine::GameObject& panel, game::new_AD_Call& ad);

// A rewarded button's advert on `holder`, asked for through `ad`: `on_reward` runs once
// the player has watched it, `on_ask` at the tap.
game::Reward_Ads& add_reward_ads(engine::GameObject& holder, game::new_AD_Call& ad,
                                 std::vector<engine::Binding> on_reward, std::vector<engine::Binding> on_ask = {});

// The revive of a fail panel: a medium banner while it shows, and its REVIVE button asks
// for a rewarded advert; the revive (`fail`'s revivefunctionality) happens on the
// reward. The tap ends the countdown, so a revive is asked for once.
void place_fail_panel(engine::World& w, engine::GameObject& panel, engine::GameObject& revive,
                      engine::GameObject& fail);

// Per scene, once its panels are built.
void place_main_menu(engine::World& w, engine::GameObject& root, game::GameMenu& menu);
void place_car_level(engine::World& w, engine::GameObject& root, game::GamePlayUI& ui);
void place_cycle_level(engine::World& w, engine::GameObject& root, game::CicleGameManager& m);
void place_parking_jam_menu(engine::World& w, engine::GameObject& root);
void place_parking_jam(engine::World& w, engine::GameObject& root, game::GameManager& gm);

}  // namespace content::scenes::placements
