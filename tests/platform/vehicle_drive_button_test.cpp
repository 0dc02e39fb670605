// The driving canvas's hold buttons, and how the car's hold and buttons become inputs.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/binding.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/VehicleController.h"
#include "support/test_car.h"
#include "support/test_world.h"

using platform::DriveButton;
using platform::DriveControl;
using platform::VehicleController;
using testing_support::TestWorld;

namespace {

// A button whose press hides a lamp and whose release shows it again, so a test sees
// each binding fire.
struct Rig {
  // The lamp and the canvas are separate root objects, so a test can disable or hide the button's
  // object without touching the lamp. Each binding names its target, a component, a method and one
  // argument: press sends false, release sends true.
  Rig() {
    lamp = &w->create_object("Lamp");
    button = &w->create_object("Canvas").add_component<DriveButton>();
    button->on_press.push_back({lamp->ref(), "GameObject", "SetActive", engine::Value{false}});
    button->on_release.push_back({lamp->ref(), "GameObject", "SetActive", engine::Value{true}});
    w.frames(1);
  }
  bool lamp_on() const { return lamp->active_self(); }

  // The two pointers below borrow objects that this world created, so they are good only as long
  // as the rig lives.
  TestWorld w;
  engine::GameObject* lamp = nullptr;
  DriveButton* button = nullptr;
};

TEST(DriveButton, PressAndReleaseFireTheirBindingsOncePerPress) {
  Rig r;
  EXPECT_TRUE(r.button->press());
  EXPECT_TRUE(r.button->pressed);
  EXPECT_FALSE(r.lamp_on());
  // Sets the lamp by hand to the opposite of what on_press leaves. If the second press fired the
  // binding again, the lamp would go dark and the check would catch it.
  r.lamp->set_active(true);
  EXPECT_FALSE(r.button->press()) << "already pressed";
  EXPECT_TRUE(r.lamp_on()) << "no second on_press";
  r.lamp->set_active(false);
  EXPECT_TRUE(r.button->release());
  EXPECT_FALSE(r.button->pressed);
  EXPECT_TRUE(r.lamp_on());
  // The same trick for release: a second on_release would light the lamp again.
  r.lamp->set_active(false);
  EXPECT_FALSE(r.button->release()) << "nothing to end";
  EXPECT_FALSE(r.lamp_on());
}

// One way to make a button unusable. The lambdas in the table capture nothing, which is what lets
// them convert to this plain function pointer.
struct RefusedCase {
  const char* name;
  void (*make)(Rig&);
};

TEST(DriveButton, IgnoresAPressWhileItCannotBeUsed) {
  const RefusedCase cases[] = {
      {"not interactable", [](Rig& r) { r.button->interactable = false; }},
      {"disabled", [](Rig& r) { r.button->set_enabled(false); }},
      {"inactive", [](Rig& r) { r.button->game_object().set_active(false); }},
  };
  for (const RefusedCase& k : cases) {
    SCOPED_TRACE(k.name);
    // A new rig per case, so that a button disabled by one case cannot make the next one pass.
    Rig r;
    k.make(r);
    EXPECT_FALSE(r.button->press());
    EXPECT_FALSE(r.button->pressed);
    // The lamp starts lit, so finding it lit means on_press did not run.
    EXPECT_TRUE(r.lamp_on());
  }
}

// Being usable is a condition for starting a press, not for ending one: release() looks at the
// press still in progress.
TEST(DriveButton, ReleaseEndsAPressEvenAfterTheButtonWasHidden) {
  Rig r;
  r.button->press();
  r.button->game_object().set_active(false);
  EXPECT_TRUE(r.button->release()) << "a finger lifted off a hidden button must not leave it held";
  EXPECT_FALSE(r.button->pressed);
}

TEST(DriveButton, ABrokenBindingIsLoggedAndTheRestStillFire) {
  Rig r;
  // The broken binding goes in at the front. Placed after the good one, it could stop the list and
  // the lamp would still go dark, proving nothing.
  r.button->on_press.insert(r.button->on_press.begin(), {r.lamp->ref(), "NoSuchThing", "Go", {}});
  EXPECT_TRUE(r.button->press());
  EXPECT_TRUE(r.w.logged_part("DriveButton 'Canvas': binding NoSuchThing.Go on 'Lamp': no component NoSuchThing"));
  EXPECT_FALSE(r.lamp_on()) << "the next binding still fired";
}

// A car with every driving button of the canvas.
struct CarRig {
  // Builds the car, puts six buttons under one canvas object and hands each to the controller's
  // matching field before the first frame runs.
  CarRig() {
    car = &testing_support::make_test_car(w.world(), {0, 0, 0});
    drive = &testing_support::test_car_drive(*car);
    auto& canvas = w->create_object("rcccanvas");
    auto button = [&](const char* name) {
      auto& b = w->create_object(name, &canvas).add_component<DriveButton>();
      return &b;
    };
    gas = button("gas");
    brake = button("brake");
    left = button("left");
    right = button("right");
    handbrake = button("handbrake");
    nos = button("NOS");
    drive->gasButton = *gas;
    drive->brakeButton = *brake;
    drive->leftButton = *left;
    drive->rightButton = *right;
    drive->handbrakeButton = *handbrake;
    drive->NOSButton = *nos;
    w.frames(1);
  }

  TestWorld w;
  engine::GameObject* car = nullptr;
  VehicleController* drive = nullptr;
  DriveButton *gas, *brake, *left, *right, *handbrake, *nos;
};

TEST(VehicleControllerHold, PressesAndReleasesTheMatchingButtonAndFiresItsBindings) {
  struct Case {
    DriveControl control;
    // A pointer to member, so the table can name a button before any rig exists; r.*k.button then
    // picks that button out of the case's own rig.
    DriveButton* CarRig::*button;
  };
  const Case cases[] = {{DriveControl::Gas, &CarRig::gas},
                        {DriveControl::Brake, &CarRig::brake},
                        {DriveControl::Handbrake, &CarRig::handbrake},
                        {DriveControl::Nitro, &CarRig::nos}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.control));
    CarRig r;
    DriveButton& b = *(r.*k.button);
    auto& lamp = r.w->create_object("Lamp");
    b.on_press.push_back({lamp.ref(), "GameObject", "SetActive", engine::Value{false}});
    b.on_release.push_back({lamp.ref(), "GameObject", "SetActive", engine::Value{true}});
    // No frame runs between hold() and the checks, so the button state, its bindings and held()
    // must all change within the call itself.
    r.drive->hold(k.control, 1);
    EXPECT_TRUE(b.pressed);
    EXPECT_FALSE(lamp.active_self()) << "on_press fired";
    EXPECT_FLOAT_EQ(r.drive->held(k.control), 1.f);
    r.drive->hold(k.control, 0);
    EXPECT_FALSE(b.pressed);
    EXPECT_TRUE(lamp.active_self()) << "on_release fired";
  }
}

TEST(VehicleControllerHold, SteeringAndReleaseAll) {
  CarRig r;
  // Steering runs from -1 to 1, so -3 is stored as -1.
  r.drive->hold(DriveControl::Steer, -3);
  EXPECT_FLOAT_EQ(r.drive->held(DriveControl::Steer), -1.f) << "clamped";
  EXPECT_FALSE(r.left->pressed) << "the steering buttons are only the player's fingers";
  // One partial and one full value give release_all() something to clear; the brake and handbrake
  // were never held and must read 0 as well.
  r.drive->hold(DriveControl::Gas, 0.5f);
  r.drive->hold(DriveControl::Nitro, 1);
  r.drive->release_all();
  for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Steer, DriveControl::Handbrake,
                         DriveControl::Nitro})
    EXPECT_FLOAT_EQ(r.drive->held(c), 0.f);
  EXPECT_FALSE(r.gas->pressed);
  EXPECT_FALSE(r.nos->pressed);
}

TEST(VehicleControllerHold, FingersOnTheButtonsBecomeInputsAtTheNextFrame) {
  CarRig r;
  // These presses go straight to the buttons, bypassing hold(), so the inputs change only once the
  // controller has run a frame.
  r.gas->press();
  r.handbrake->press();
  r.right->press();
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->gasInput, 1.f);
  EXPECT_FLOAT_EQ(r.drive->handbrakeInput, 1.f);
  EXPECT_FLOAT_EQ(r.drive->steerInput, 1.f);
  // Right is still down, so the two sides add up to 1 - 1 = 0.
  r.left->press();
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->steerInput, 0.f) << "both steering buttons cancel out";
  r.right->release();
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->steerInput, -1.f);
  // Left is still pressed and alone would give -1, so reading 0.3 shows which source takes
  // precedence.
  r.drive->hold(DriveControl::Steer, 0.3f);
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->steerInput, 0.3f) << "a held steering value wins over the buttons";
  r.gas->release();
  r.brake->press();
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->gasInput, 0.f);
  EXPECT_FLOAT_EQ(r.drive->brakeInput, 1.f);
  r.drive->canControl = false;
  // With control the released brake would drop to 0 on the next frame; the input keeps its last
  // value, 1.
  r.brake->release();
  r.w.frames(1);
  EXPECT_FLOAT_EQ(r.drive->brakeInput, 1.f) << "without control the inputs stay as they were";
}

}  // namespace
