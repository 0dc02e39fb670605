#pragma once
// The car selection panel's controller: shows one garage car at a time, turned by Next
// and Previous on the turntable, with its buy, select and customise buttons, its price
// and its rating bars. Owned cars are selected for play ("MNum"); locked ones are
// bought with coins (cars 1 to 10) or unlocked by a rewarded advert.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reflect/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class carsel : public engine::Behaviour {
 public:
  static inline engine::Ref<carsel> inst;

  std::vector<engine::Ref<engine::GameObject>> CarModle;  // car-index order
  std::int32_t ModleNum = 0;
  engine::Ref<engine::GameObject> buybtn, Selectbtn, customization, cashprice;
  engine::Ref<engine::Text> CashRequired, cash;
  engine::Ref<engine::GameObject> lowcashtext;
  engine::Ref<engine::Animator> anim;  // "front" and "back"
  engine::Ref<engine::Image> power, acceleration, brake, control;
  bool chal = false;
  bool GiveReward = false;
  engine::Ref<engine::GameObject> Reward, CongratsPanel;

  // A turn moves one car on after this long (game time): 0.05 s of the turntable's
  // parameter, then 0.4 s of the turn.
  static constexpr float kTurnPulse = 0.05f, kTurnWait = 0.4f;

  void on_enable() override;
  void start() override;

  void NextModleBtn();
  void PreviousModleBtn();
  void CarCheck();
  void ModleSelctionBtn();
  void buyCars();
  void Get_Car();
  void DelayReward();
  void RewardCar();
  void change_PABC(float aPo, float bAc, float cBr, float dCo);
  void textoff();

  // Price of car n in coins and the text the price label shows; 0 and "" outside 1-18.
  static std::int32_t price_of(std::int32_t n);
  static const char* price_text(std::int32_t n);
  // Cars 1 to 10 are sold for coins; the others come from adverts and daily rewards.
  static bool buyable(std::int32_t n) { return n >= 1 && n <= 10; }

  static void reflect(engine::TypeBuilder<carsel>& t);

 private:
  engine::Routine turn(const char* parameter, bool forward);
  void show_car(std::int32_t n, bool on);
  void apply_default_items();
  void move_camera();
  std::int32_t car_count() const { return static_cast<std::int32_t>(CarModle.size()); }
};

}  // namespace game
