#pragma once
// A car on an empty track for the track components' tests: a car body without
// gravity, four wheels whose ground contact the test sets, a vehicle controller that is
// switched off (so the speed, direction and inputs stay what the test sets), the
// car's rotationset, and a level controller holding the sounds, indicators and markers.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/rotationset.h"
#include "game/game_types.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"
#include "support/test_world.h"

namespace car_track_test {

struct CarRig {
  testing_support::TestWorld w;
  game::GamePlayUI* ui = nullptr;
  engine::GameObject* car = nullptr;
  engine::Rigidbody* rb = nullptr;
  platform::VehicleController* cc = nullptr;
  std::array<platform::VehicleWheel*, 4> wheels{};
  game::rotationset* rs = nullptr;

  explicit CarRig(std::uint32_t seed = 1) : w(seed) {
    game::register_types();
    build_ui();
    build_car();
    w.frames(1, 0.02);  // start steps
  }

  // An object of the level controller, hidden until something shows it.
  engine::Ref<engine::GameObject> hidden(const std::string& name) {
    auto& o = w->create_object(name);
    o.set_active(false);
    return o.ref();
  }
  engine::Ref<engine::AudioSource> sound(const std::string& name) {
    return engine::Ref<engine::AudioSource>(&w->create_object(name).add_component<engine::AudioSource>());
  }

  // How many of the four wheels touch the ground (the front left first).
  void wheels_down(int n) {
    for (int i = 0; i < 4; ++i) wheels[static_cast<std::size_t>(i)]->grounded = i < n;
  }

  // A zone or pick-up with a tag, for the car to drive into.
  engine::BoxCollider& zone(const std::string& tag, engine::Vec3 at = {}) {
    auto& o = w->create_object(tag + "_zone");
    o.set_tag(tag);
    o.transform().set_position(at);
    auto& c = o.add_component<engine::BoxCollider>();
    c.is_trigger = true;
    return c;
  }

 private:
  void build_ui() {
    engine::World::BuildScope scope(w.world());
    auto& o = w->create_object("GamePlayUI");
    ui = &o.add_component<game::GamePlayUI>();
    ui->set_enabled(false);  // only its fields are used here, not the level run
    game::GamePlayUI::inst = engine::Ref<game::GamePlayUI>(ui);
    ui->CoinS = sound("CoinS");
    ui->MagnetS = sound("MagnetS");
    ui->CheckPointS = sound("CheckPointS");
    ui->StartS = sound("StartS");
    for (auto* f : {&ui->checkpoint_image, &ui->magnet_img, &ui->startani1, &ui->startani2, &ui->startani3,
                    &ui->startanicom1, &ui->startanicom2, &ui->startanicom3, &ui->highspeedefct,
                    &ui->nitrospeedefct})
      *f = hidden("ui_object");
    ui->dummy = w->create_object("dummy").ref();
    ui->dummypnt4reset = w->create_object("dummypnt4reset").ref();
    ui->BrainCamera = w->create_object("BrainCamera").ref();
  }

  void build_car() {
    engine::World::BuildScope scope(w.world());
    car = &w->create_object("car");
    car->set_tag("Player");
    rb = &car->add_component<engine::Rigidbody>();
    rb->mass = 1000;
    rb->use_gravity = false;
    car->add_component<engine::BoxCollider>().size = {2, 1, 4};
    const engine::Vec3 spots[] = {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
    for (std::size_t i = 0; i < 4; ++i) {
      auto& wo = w->create_object("wheel" + std::to_string(i), car);
      wo.transform().set_local_position(spots[i]);
      wheels[i] = &wo.add_component<platform::VehicleWheel>();
    }
    cc = &car->add_component<platform::VehicleController>();
    cc->FrontLeftWheelCollider = wheels[0];
    cc->FrontRightWheelCollider = wheels[1];
    cc->RearLeftWheelCollider = wheels[2];
    cc->RearRightWheelCollider = wheels[3];
    cc->canControl = false;
    cc->set_enabled(false);  // the test sets speed, direction and contact itself
    rs = &car->add_component<game::rotationset>();
    ui->carHit = {w->create_object("carHit", car).ref()};
  }
};

}  // namespace car_track_test
