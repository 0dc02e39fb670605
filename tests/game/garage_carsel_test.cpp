// The car selection controller on a small panel: CarCheck and buyCars over car index,
// ownership and coins, and the turn routines' timing.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/garage/carsel.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Drives the car selection component by setting its fields and the stored preferences, then reads
// back which objects are active and what the labels say. The fixture builds panel, cars and
// buttons inactive, so nothing counts as shown until open() activates the panel and runs a frame.
// Preferences that opening reads, such as "MNum", must therefore be stored before open(). The
// table tests open the panel once and send all rows through it, so each row first resets the state
// that an earlier row could have left.
struct CarselTest : ::testing::Test {
  CarselTest() {
    game::register_types();
    panel = &w->create_object("panel");
    panel->set_active(false);
    cars = &panel->add_component<game::carsel>();
    // Nineteen cars give the indices 0 to 18, so 18 is the last valid one.
    for (int i = 0; i < 19; ++i) {
      auto& car = w->create_object("car" + std::to_string(i));
      car.set_active(false);
      cars->CarModle.push_back(car.ref());
    }
    cars->buybtn = object("buybtn");
    cars->Selectbtn = object("Selectbtn");
    cars->customization = object("customization");
    cars->cashprice = object("cashprice");
    cars->lowcashtext = object("lowcashtext");
    cars->CashRequired = engine::Ref<engine::Text>(object("CashRequired").add_component<engine::Text>());
    cars->cash = engine::Ref<engine::Text>(object("cash").add_component<engine::Text>());
  }
  engine::GameObject& object(const char* name) {
    auto& o = w->create_object(name, panel);
    o.set_active(false);
    return o;
  }
  void open() {
    panel->set_active(true);
    w.frames(1);
  }
  // Reads the object's own flag, which does not depend on whether the panel above it is active.
  bool shown(const engine::Ref<engine::GameObject>& o) const { return o->active_self(); }

  TestWorld w;
  engine::GameObject* panel = nullptr;
  game::carsel* cars = nullptr;
};

TEST_F(CarselTest, CarCheckByIndexAndOwnership) {
  struct Row {
    int car;
    bool owned;
    bool select, custom;
    // Compared exactly: the prices of cars 10 and 18 begin with a space, that of car 1 does not.
    const char* price;
  };
  const Row rows[] = {
      {0, false, true, true, ""},         // car 0 needs no key
      {1, false, false, false, "1500"},   // locked: price, no customising
      {1, true, true, true, ""},          // owned up to 8: customise
      {8, true, true, true, ""},
      {9, true, true, false, ""},         // above 8: selectable, not customisable
      {10, false, false, false, " 11000"},
      {16, true, true, false, ""},        // cars 16-18 are looked up like any other
      {18, true, true, false, ""},
      {18, false, false, false, " 19000"},
  };
  open();
  for (const Row& r : rows) {
    SCOPED_TRACE("car " + std::to_string(r.car) + (r.owned ? " owned" : " locked"));
    w.prefs().set_int("car" + std::to_string(r.car), r.owned ? 1 : 0);
    cars->customization->set_active(false);  // as the turn buttons leave it
    cars->ModleNum = r.car;
    cars->CarCheck();
    // The two buttons exclude each other, so one column of the table settles both.
    EXPECT_EQ(shown(cars->Selectbtn), r.select);
    EXPECT_EQ(shown(cars->buybtn), !r.select);
    EXPECT_EQ(shown(cars->customization), r.custom);
    EXPECT_EQ(cars->CashRequired->text(), r.price);
  }
}

TEST_F(CarselTest, BuyingByIndexAndCoins) {
  struct Row {
    int car, coins;
    bool bought;
    int left;
  };
  // The pairs 1499 and 1500 for car 1, and 10999 and 11000 for car 10, sit on either side of the
  // price. A refused purchase leaves the coins as they were.
  const Row rows[] = {{1, 1499, false, 1499}, {1, 1500, true, 0},       {9, 10000, true, 0},
                      {10, 11000, true, 0},   {10, 10999, false, 10999}, {11, 1000000, false, 1000000},
                      {18, 1000000, false, 1000000}};
  open();
  for (const Row& r : rows) {
    SCOPED_TRACE("car " + std::to_string(r.car) + " with " + std::to_string(r.coins));
    // Locks the car again: car 10 is bought in one row and must be refused in the next.
    w.prefs().set_int("car" + std::to_string(r.car), 0);
    w.prefs().set_int("cashin", r.coins);
    cars->lowcashtext->set_active(false);
    cars->ModleNum = r.car;
    cars->buyCars();
    EXPECT_EQ(w.prefs().get_int("car" + std::to_string(r.car)), r.bought ? 1 : 0);
    EXPECT_EQ(w.prefs().get_int("cashin"), r.left);
    EXPECT_EQ(shown(cars->lowcashtext), !r.bought);
    EXPECT_EQ(shown(cars->Selectbtn), r.bought);
  }
}

TEST_F(CarselTest, TurnsTakeEffectAfterTheirWaitAndStack) {
  w.prefs().set_int("MNum", 5);
  open();
  EXPECT_EQ(cars->ModleNum, 5);
  EXPECT_TRUE(cars->CarModle[5]->active_self());
  cars->NextModleBtn();
  w.run_for(0.40);
  EXPECT_EQ(cars->ModleNum, 5);
  cars->NextModleBtn();  // a second press within 0.45 s runs a second turn
  // The first turn ends at 0.45 s and the second, begun at 0.40 s, at 0.85 s. The check at 0.50 s
  // therefore finds car 6, and the one at 0.90 s car 7.
  w.run_for(0.10);
  EXPECT_EQ(cars->ModleNum, 6);
  w.run_for(0.40);
  EXPECT_EQ(cars->ModleNum, 7);
  EXPECT_FALSE(cars->CarModle[6]->active_self());
  EXPECT_TRUE(cars->CarModle[7]->active_self());
  cars->PreviousModleBtn();
  w.run_for(0.5);
  EXPECT_EQ(cars->ModleNum, 6);
}

TEST_F(CarselTest, AStoredCarOutsideTheGarageShowsCarZero) {
  // Forty lies past the 19 cars in the list, and must be stored before the panel opens.
  w.prefs().set_int("MNum", 40);
  open();
  EXPECT_EQ(cars->ModleNum, 0);
  EXPECT_TRUE(cars->CarModle[0]->active_self());
}

}  // namespace
