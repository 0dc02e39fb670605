/*
 * Pays a ladder of daily rewards whose progress lives in the "reward" preference, the number of
 * the last day paid. start() rebuilds the claimed marks and the one set flag from that number.
 * Getreward() finds the set flag, hands the day to pay_day(), records it and advances the flag, so
 * that the flags and the store agree without another start(). flags() and marks() give both
 * methods indexed access to the separate reflected fields.
 */
#include "game/menu/Mydailyreward.h"

#include <string>

#include "engine/core/world.h"
#include "engine/math/saturate.h"
#include "engine/store/prefs_store.h"
#include "game/menu/GameMenu.h"

namespace game {
namespace {

// Indexed by day - 1. The eighth text is shown only through d8, outside the paying path.
constexpr const char* kDayTexts[] = {
    " Day 1 Reward: 200 COINS",
    " Day 2 Reward: Deadly Mode Unlocked",
    " Day 3 Reward: Cyber Truck Unlocked",
    " Day 4 Reward: 3000 COINS",
    " Day 5 Reward: 5000 COINS",
    " Day 6 Reward: 10000 COINS",
    " Day 7 Reward: All Cars Unlocked",
    " Day 8 Reward: Every Thing Unlocked",
};

// The sum goes through saturating_add because plain signed overflow is undefined in C++.
void add_coins(engine::PrefsStore& p, int n) { p.set_int("cashin", engine::saturating_add(p.get_int("cashin"), n)); }

}  // namespace

void refresh_menu_coins() {
  // No menu in the scene (a test, another screen): nothing to refresh.
  if (GameMenu* menu = GameMenu::inst.get()) menu->coinsupdate();
}

// Pointers rather than copies, so a write by index reaches the reflected field itself. Index i
// stands for day i + 1.
std::array<bool*, 8> Mydailyreward::flags() { return {&d1, &d2, &d3, &d4, &d5, &d6, &d7, &d8}; }

// One entry fewer than flags(): day 8 has no claimed mark, so an index here must stay below 7.
std::array<engine::Ref<engine::GameObject>*, 7> Mydailyreward::marks() {
  return {&d1claimed, &d2claimed, &d3claimed, &d4claimed, &d5claimed, &d6claimed, &d7claimed};
}

void Mydailyreward::start() {
  engine::PrefsStore& p = world().prefs();
  const int r = p.get_int("reward");
  if (r == 0) {
    d1 = true;
    claimbtn->set_active(true);
  } else if (r >= 1 && r <= 7) {
    // With r = 3 this shows the marks of days 1 to 3 and then sets flags()[3], which is d4. With r
    // = 7 it sets d8. A stored value outside 0 to 7 changes nothing.
    for (int i = 0; i < r; ++i) (*marks()[i])->set_active(true);
    *flags()[r] = true;
    // Normally the countdown brings the button back. When it already ran out before
    // this menu start ("T" is 0), nothing else would ever show it again.
    if (p.get_int("T") == 0) claimbtn->set_active(true);
  }
}

// Only grants the reward; recording the day is left to Getreward(). A day without a case grants
// nothing.
void Mydailyreward::pay_day(int day) {
  engine::PrefsStore& p = world().prefs();
  switch (day) {
    case 1: add_coins(p, 200); break;
    case 2: p.set_int("deadlyunlocked", 1); break;
    case 3:
      p.set_int("MNum", 18);
      p.set_int("car18", 1);
      break;
    case 4: add_coins(p, 3000); break;
    case 5: add_coins(p, 5000); break;
    case 6: add_coins(p, 10000); break;
    case 7:
      p.set_int("carunlock1", 1);
      // Writes one key per car, "car1" to "car29".
      for (int car = 1; car <= 29; ++car) p.set_int("car" + std::to_string(car), 1);
      break;
    default: break;
  }
}

void Mydailyreward::Getreward() {
  auto f = flags();
  int day = 0;
  // Stops at the lowest set flag. Day 8 is left out of the scan because it must not reach
  // pay_day().
  for (int i = 0; i < 7 && day == 0; ++i)
    if (*f[i]) day = i + 1;
  if (day != 0) {
    pay_day(day);
    rewardText->set_text(kDayTexts[day - 1]);
    (*marks()[day - 1])->set_active(true);
    // For day 3 this stores 3, clears d3 and sets d4. Since day is at most 7, f[day] stays inside
    // the eight flags.
    world().prefs().set_int("reward", day);
    *f[day - 1] = false;
    *f[day] = true;
  } else if (d8) {
    rewardText->set_text(kDayTexts[7]);
  }
  // Reached on every path, so the button goes away even when no flag was set. The refresh comes
  // after the payment so that the menu can pick up the new balance.
  claimbtn->set_active(false);
  refresh_menu_coins();
}

void Mydailyreward::reflect(engine::TypeBuilder<Mydailyreward>& t) {
  t.field("claimbtn", &Mydailyreward::claimbtn)
      .field("d1claimed", &Mydailyreward::d1claimed)
      .field("d2claimed", &Mydailyreward::d2claimed)
      .field("d3claimed", &Mydailyreward::d3claimed)
      .field("d4claimed", &Mydailyreward::d4claimed)
      .field("d5claimed", &Mydailyreward::d5claimed)
      .field("d6claimed", &Mydailyreward::d6claimed)
      .field("d7claimed", &Mydailyreward::d7claimed)
      .field("d1", &Mydailyreward::d1)
      .field("d2", &Mydailyreward::d2)
      .field("d3", &Mydailyreward::d3)
      .field("d4", &Mydailyreward::d4)
      .field("d5", &Mydailyreward::d5)
      .field("d6", &Mydailyreward::d6)
      .field("d7", &Mydailyreward::d7)
      .field("d8", &Mydailyreward::d8)
      .field("rewardText", &Mydailyreward::rewardText)
      .op("Getreward", &Mydailyreward::Getreward);
}

}  // namespace game
