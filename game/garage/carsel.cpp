/*
 * Steps through the garage's cars and sets the buttons, price and camera for the one on show.
 * ModleNum is the shared state: start loads it, turn changes it after the animation, and CarCheck
 * reads it to decide what the panel offers. Buying and advert rewards both store a "car" + n key
 * and then run CarCheck, so the buttons follow the new ownership. Showing a car also enables its
 * carPABC, which fills the rating bars through inst and change_PABC.
 */
#include "game/garage/carsel.h"

#include <string>

#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/store/prefs_store.h"
#include "game/garage/StoreCamera.h"
#include "game/garage/garage_store.h"
#include "game/garage/zu_customization.h"
#include "game/menu/GameMenu.h"
#include "game/placements/rewarded_request.h"

namespace game {

using garage::show;
using garage::shown;

namespace {

// coins is what buyCars compares and subtracts, while text is what the label shows, so a price
// change must edit both.
struct Price {
  std::int32_t coins;
  const char* text;
};

// Cars 1 to 18; the labels of the dearer cars carry a leading blank, as designed.
constexpr Price kPrices[] = {{1500, "1500"},    {2000, "2000"},    {2500, "2500"},    {3500, "3500"},
                             {4000, "4000"},    {5500, "5500"},    {6500, "6500"},    {7500, "7500"},
                             {10000, "10000"},  {11000, " 11000"}, {12000, " 12000"}, {13000, " 13000"},
                             {14000, " 14000"}, {15000, " 15000"}, {16000, " 16000"}, {17000, " 17000"},
                             {18000, " 18000"}, {19000, " 19000"}};

void write(const engine::Ref<engine::Text>& t, std::string s) {
  if (engine::Text* x = t.get()) x->set_text(std::move(s));
}

void fill(const engine::Ref<engine::Image>& bar, float f) {
  if (engine::Image* i = bar.get()) i->set_fill_amount(f);
}

}  // namespace

// Car 0 has no row, so car n sits in slot n - 1: car 1 costs 1500 and car 10 costs 11000. The
// bound 18 must match the table's length.
std::int32_t carsel::price_of(std::int32_t n) { return n >= 1 && n <= 18 ? kPrices[n - 1].coins : 0; }
const char* carsel::price_text(std::int32_t n) { return n >= 1 && n <= 18 ? kPrices[n - 1].text : ""; }

void carsel::on_enable() {
  chal = false;
  inst = *this;
}

void carsel::start() {
  ModleNum = world().prefs().get_int("MNum");
  // A stored index the garage does not have (an old or edited save) shows car 0.
  if (ModleNum < 0 || ModleNum >= car_count()) ModleNum = 0;
  // This hides no other car, so the other models must start out hidden or two would show at once.
  show_car(ModleNum, true);
  CarCheck();
}

void carsel::show_car(std::int32_t n, bool on) {
  if (n >= 0 && n < car_count()) show(CarModle[static_cast<std::size_t>(n)], on);
}

void carsel::apply_default_items() {
  // The customisation screen previews its first items on the car being left; it lives
  // on its own panel and may not exist yet.
  if (zu_customization* c = zu_customization::instance.get()) {
    c->paint_apply(0);
    c->Rim_apply(0);
    c->Spoilers_apply(0);
  }
}

void carsel::move_camera() {
  if (StoreCamera* cam = StoreCamera::inst.get()) cam->changecam();
}

// Pulses the animator parameter for 0.05 s, waits 0.4 s more, then swaps the models. anim is
// looked up again after the pulse because it may have gone meanwhile. In a list of 19 cars,
// forward from 18 gives 0 and back from 0 gives 18.
engine::Routine carsel::turn(const char* parameter, bool forward) {
  if (engine::Animator* a = anim.get()) a->set_bool(parameter, true);
  co_await engine::wait_seconds(kTurnPulse);
  if (engine::Animator* a = anim.get()) a->set_bool(parameter, false);
  co_await engine::wait_seconds(kTurnWait);
  // The old car has to be hidden before ModleNum moves on, since the index is the only record of
  // which model is showing.
  show_car(ModleNum, false);
  // Both ways step through every car of the garage and wrap at its ends.
  if (forward) ModleNum = ModleNum + 1 >= car_count() ? 0 : ModleNum + 1;
  else ModleNum = ModleNum < 1 ? car_count() - 1 : ModleNum - 1;
  show_car(ModleNum, true);
  CarCheck();
}

void carsel::NextModleBtn() {
  if (ModleNum >= 0 && ModleNum < car_count()) {
    start_routine(turn("front", true));
    engine::console().log("NextCar Call  :" + std::to_string(ModleNum));
  } else {
    // An index outside the list has no car to turn from, so the last model is hidden and car 0
    // appears at once, without the animation.
    if (!CarModle.empty()) show(CarModle.back(), false);
    show_car(0, true);
    ModleNum = 0;
    chal = true;
    CarCheck();
  }
  // After a started turn the old car is still the active one, because the models swap only when
  // the waits are over.
  apply_default_items();
}

void carsel::PreviousModleBtn() {
  // An index outside the list (set by hand) steps back from the last car.
  if (ModleNum >= car_count()) ModleNum = car_count();
  start_routine(turn("back", false));
  apply_default_items();
}

void carsel::CarCheck() {
  const std::int32_t n = ModleNum;
  engine::PrefsStore& prefs = world().prefs();
  if (n == 0) {
    show(buybtn, false);
    show(Selectbtn, true);
    write(CashRequired, "");
    show(cashprice, false);
    show(customization, true);
  } else if (garage::car_owned(prefs, n)) {
    // Every owned car is looked up, whatever its index: cars 16 to 18 come from the
    // daily rewards and adverts too.
    show(buybtn, false);
    show(Selectbtn, true);
    write(CashRequired, "");
  } else {
    show(buybtn, true);
    show(Selectbtn, false);
    if (n >= 1 && n <= 18) {
      write(CashRequired, price_text(n));
      show(cashprice, true);
    }
  }
  // Reads back the button set above; an unset Selectbtn counts as not shown. A selectable car up
  // to 8 also offers customisation, while a locked car moves the camera only if the selection
  // panel is really on screen, parents included.
  if (shown(Selectbtn)) {
    if (n <= 8) {
      move_camera();
      show(customization, true);
    }
  } else {
    GameMenu* menu = GameMenu::inst.get();
    engine::GameObject* panel = menu ? menu->carselectionpanel.get() : nullptr;
    if (panel && panel->active_in_hierarchy()) move_camera();
  }
}

void carsel::ModleSelctionBtn() {
  world().prefs().set_int("MNum", ModleNum);
  engine::console().log("modle");
}

void carsel::buyCars() {
  engine::PrefsStore& prefs = world().prefs();
  const std::int32_t n = ModleNum;
  const std::int32_t coins = prefs.get_int("cashin");
  // Having exactly the price is enough. With 6000 coins, car 6 at 5500 leaves 500 and stores
  // "car6" as 1.
  if (buyable(n) && coins >= price_of(n)) {
    prefs.set_int("cashin", coins - price_of(n));
    prefs.set_int("car" + std::to_string(n), 1);
    write(cash, " " + std::to_string(prefs.get_int("cashin")));
    CarCheck();
    return;
  }
  show(lowcashtext, true);
  invoke("textoff", 4.f);
  CarCheck();
}

void carsel::Get_Car() {
  GiveReward = true;
  // The reward may arrive after this panel is gone, so the callback keeps a Ref and checks it
  // instead of holding this.
  engine::Ref<carsel> self(*this);
  // The garage never hides the medium banner for its adverts.
  placements::request_rewarded(*this, {.overlay = Reward}, [self] {
    if (carsel* c = self.get()) c->DelayReward();
  });
}

void carsel::DelayReward() {
  show(CongratsPanel, true);
  invoke("RewardCar", 2.f);
}

void carsel::RewardCar() {
  world().prefs().set_int("car" + std::to_string(ModleNum), 1);
  CarCheck();
  apply_default_items();
}

// The arguments are fill fractions matched by position, in the order carPABC passes its ratings.
void carsel::change_PABC(float aPo, float bAc, float cBr, float dCo) {
  fill(power, aPo);
  fill(acceleration, bAc);
  fill(brake, cBr);
  fill(control, dCo);
}

void carsel::textoff() { show(lowcashtext, false); }

void carsel::reflect(engine::TypeBuilder<carsel>& t) {
  t.instance("inst", &inst)
      .field("CarModle", &carsel::CarModle)
      .field("ModleNum", &carsel::ModleNum)
      .field("buybtn", &carsel::buybtn)
      .field("Selectbtn", &carsel::Selectbtn)
      .field("customization", &carsel::customization)
      .field("cashprice", &carsel::cashprice)
      .field("CashRequired", &carsel::CashRequired)
      .field("cash", &carsel::cash)
      .field("lowcashtext", &carsel::lowcashtext)
      .field("anim", &carsel::anim)
      .field("power", &carsel::power)
      .field("acceleration", &carsel::acceleration)
      .field("brake", &carsel::brake)
      .field("control", &carsel::control)
      .field("chal", &carsel::chal)
      .field("GiveReward", &carsel::GiveReward)
      .field("Reward", &carsel::Reward)
      .field("CongratsPanel", &carsel::CongratsPanel)
      .op("NextModleBtn", &carsel::NextModleBtn)
      .op("PreviousModleBtn", &carsel::PreviousModleBtn)
      .op("CarCheck", &carsel::CarCheck)
      .op("ModleSelctionBtn", &carsel::ModleSelctionBtn)
      .op("buyCars", &carsel::buyCars)
      .op("Get_Car", &carsel::Get_Car)
      .op("DelayReward", &carsel::DelayReward)
      .op("RewardCar", &carsel::RewardCar)
      .op("change_PABC", &carsel::change_PABC)
      .op("textoff", &carsel::textoff);
}

}  // namespace game
