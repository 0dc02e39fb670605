/*
 * Keys, a pointer and a gamepad are turned into driving holds, and the tests check what arrives.
 * Keys go through the world to the car's controller and its gas button, the pointer to the button
 * under it, while the pad is a plain calculation from axes to four flags.
 */
#include <gtest/gtest.h>

#include "app/view/drive_keys.h"
#include "app/view/pad_drive.h"
#include "app/view/pointer.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleController.h"
#include "support/test_world.h"

using app::view::DriveKey;
using platform::DriveControl;
using testing_support::TestWorld;

namespace {

// A car without a body is enough: the keys only reach the player's hold.
struct KeyCar {
  // The button covers x 100 to 300 and y 800 to 1000, which the pointer test relies on. It is
  // linked to the controller before the first frame runs.
  explicit KeyCar(TestWorld& w) {
    engine::GameObject& car = w->create_object("car");
    controller = &car.add_component<platform::VehicleController>();
    engine::GameObject& gas_obj = w->create_object("gas");
    gas = &gas_obj.add_component<platform::DriveButton>();
    gas->set_rect({100, 800, 200, 200});
    controller->gasButton = engine::Ref<platform::DriveButton>(gas);
    w.frames(1);
  }
  // Both point into the world passed in, which must outlive this struct.
  platform::VehicleController* controller = nullptr;
  platform::DriveButton* gas = nullptr;
};

TEST(ViewDriveKeys, KeysBecomeThePlayersHoldAndPressTheButtons) {
  TestWorld w;
  KeyCar car(w);
  app::view::DriveKeys keys;

  keys.set(w.world(), DriveKey::Gas, true);
  keys.set(w.world(), DriveKey::Gas, true);  // key repeat changes nothing
  EXPECT_EQ(car.controller->held(DriveControl::Gas), 1);
  EXPECT_TRUE(car.gas->pressed);

  // Steering is right minus left: -1, then 0 with both down, then 1 once left is let go. Each key
  // is remembered separately, or the release would lose the right key still held.
  keys.set(w.world(), DriveKey::Left, true);
  EXPECT_EQ(car.controller->held(DriveControl::Steer), -1);
  keys.set(w.world(), DriveKey::Right, true);  // both: they cancel out
  EXPECT_EQ(car.controller->held(DriveControl::Steer), 0);
  keys.set(w.world(), DriveKey::Left, false);
  EXPECT_EQ(car.controller->held(DriveControl::Steer), 1);

  // Gas and Right are still down here, so both have something to let go.
  keys.release_all(w.world());
  EXPECT_EQ(car.controller->held(DriveControl::Gas), 0);
  EXPECT_EQ(car.controller->held(DriveControl::Steer), 0);
  EXPECT_FALSE(car.gas->pressed);
}

// Passes by getting to the end: without a controller there is nothing to hold.
TEST(ViewDriveKeys, NoCarNoTrouble) {
  TestWorld w;
  app::view::DriveKeys keys;
  keys.set(w.world(), DriveKey::Nitro, true);
  keys.release_all(w.world());
}

TEST(ViewPointerHold, ADrivingButtonIsHeldFromPressToRelease) {
  TestWorld w;
  KeyCar car(w);
  app::view::PointerInput pointer;
  pointer.press(w.world(), {150, 850});
  EXPECT_TRUE(car.gas->pressed);
  pointer.move({900, 100});  // sliding off keeps the press until the finger comes up
  EXPECT_TRUE(car.gas->pressed);
  // The release point is outside the button, yet the button pressed first is the one let go.
  pointer.release(w.world(), {900, 100});
  EXPECT_FALSE(car.gas->pressed);
}

}  // namespace


TEST(ViewPadDrive, SticksAndTriggersBecomeTheDrivingHolds) {
  using app::view::PadAxes;
  struct Case {
    PadAxes axes;
    bool gas, brake, left, right;
  };
  // Small readings count as rest: 0.2 on the stick and 0.1 on the triggers hold nothing. In the
  // last case the stick says left and the flag says right, and they cancel out as the keys do not:
  // neither side is held.
  const Case cases[] = {
      {{}, false, false, false, false},
      {{0.2f, 0.1f, 0.1f}, false, false, false, false},  // resting off zero
      {{-0.8f, 0, 1}, true, false, true, false},
      {{0.9f, 1, 0}, false, true, false, true},
      {{0, 0, 0, false, true}, false, false, false, true},
      {{-0.9f, 0, 0, false, true}, false, false, false, false},  // both ways: neither
  };
  for (const Case& c : cases) {
    const app::view::PadHold h = app::view::pad_hold(c.axes);
    EXPECT_EQ(h.gas, c.gas);
    EXPECT_EQ(h.brake, c.brake);
    EXPECT_EQ(h.left, c.left);
    EXPECT_EQ(h.right, c.right);
  }
}
