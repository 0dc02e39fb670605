#pragma once
// The general placement: on activation it shows or loads banners, interstitials and
// rewarded videos as its flags say (at once, then 2 s of game time later), and its
// buttons ask for an interstitial, the medium banner or a rewarded advert.
//
// The coins reward (Get_Coins_Velk) pays `Coin` coins into "cashin" per advert
// watched, and every text of `All_Coin` (and the main menu's coin text) shows the new
// balance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"
#include "game/placements/rewarded_request.h"

namespace game {

class new_AD_Call : public engine::Behaviour {
 public:
  static constexpr std::int32_t kCoinsPerAdvert = 100;

  bool Bann = false;
  bool MRec = false;
  bool Inter = false;
  bool Load_Ban = false;
  bool Load_Med_Rec = false;
  bool Load_Rew = false;
  bool Load_Int = false;
  engine::Ref<engine::GameObject> Reward;
  bool Game_Pannel = false;
  bool Fight = false;
  bool Shoot_Transform = false;
  std::int32_t Coin = kCoinsPerAdvert;
  std::vector<engine::Ref<engine::Text>> All_Coin;

  void on_enable() override;
  void on_disable() override;

  void loAd();
  void AfterLoad();
  void InT_Now();
  void MRec_Now();
  void Get_Coins_Velk();
  void Chk_Coins();
  // A rewarded advert whose reward is `action` (held to this placement as well).
  void ShowVideo_Generic(placements::RewardCallback action);

  static void reflect(engine::TypeBuilder<new_AD_Call>& t);

 private:
  void request(placements::RewardCallback reward, bool in_routines);
  // The generic request from a binding or a script: the operation named as `call`
  // names one ("Mode_Ads.Watch_Now"), else an operation of this component.
  void show_video_generic_named(std::string action);
  bool requested_ = false;  // a rewarded request was made during this activation
};

}  // namespace game
