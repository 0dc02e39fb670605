// One car model per catalogue car under "Cars", all hidden; the controller shows the
// stored one ("MNum") at "Car Pos". A model is built as its components expect it:
//
//   CarN (tag "Player")  the car body: Rigidbody, its box collider (which also meets
//                        the track's trigger zones), VehicleController, rotationset,
//                        player_Car
//     Wreck              first child: the wreck piece a crash leaves behind (hidden)
//     NitroFlame         tag "nitroparticle": the nitro's flame (hidden)
//     DirectionDetector  a point ahead of the car, to keep the nose level in the air
//     COM                the centre of mass; its forward is the nitro's push
//     FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel
//     carHit             where magnetised coins fly to
//     Lights             the head lights, switched off when the countdown ends
//     Body, Cabin        the looks, in the catalogue car's colour
//     numberplat         the plate on the tail, showing the player's name
#include "content/levels/car_catalogue.h"
#include "content/levels/level_template.h"
#include "content/scenes/car_looks.h"
#include "content/scenes/game_play/game_play_parts.h"
#include "content/scenes/look_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/text.h"
#include "game/car_levels/player_Car.h"
#include "game/car_levels/rotationset.h"
#include "game/menu/numberplat.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/SmoothFollow.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace content::scenes::game_play {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kMass = 1200;
// Every car drives on the same body and wheels, so each level plays the same with
// every car; the catalogue's sizes only change the looks.
constexpr Vec3 kBodySize{1.8f, 0.8f, 4.2f};
constexpr Vec3 kBodyCentre{0, 0.35f, 0};
constexpr float kWheelX = 0.8f, kWheelZ = 1.35f;

using content::scenes::look;

GameObject& child(engine::World& w, GameObject& parent, const char* name, Vec3 at = {}) {
  GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

template <class T>
engine::Ref<T> part(GameObject* o) {
  return o ? engine::Ref<T>(o->get_component<T>()) : engine::Ref<T>();
}

GameObject& add_car(engine::World& w, GameObject& cars, int index, const cars::CarInfo& info,
                    const DrivingCameras& cams, const DrivingButtons& buttons, game::GamePlayUI& ui) {
  GameObject& car = w.create_object("Car" + std::to_string(index), &cars);
  car.set_tag("Player");
  car.transform().set_position(kCarStart);

  GameObject& wreck = child(w, car, "Wreck");
  look(wreck, engine::Primitive::Box, {info.size.x, info.size.y * 0.6f, info.size.z}, {0.15f, 0.12f, 0.1f, 1},
       "wreck", {0, 0.3f, 0});
  wreck.set_active(false);
  GameObject& flame = child(w, car, "NitroFlame", {0, 0.3f, -kBodySize.z / 2 - 0.4f});
  flame.set_tag("nitroparticle");
  look(flame, engine::Primitive::Cylinder, {0.4f, 0.4f, 0.9f}, {0.3f, 0.6f, 1, 0.8f}, "nitro");
  flame.set_active(false);
  GameObject& ahead = child(w, car, "DirectionDetector", {0, 0, 5});
  GameObject& com = child(w, car, "COM");

  auto& body = car.add_component<engine::Rigidbody>();
  body.mass = kMass;
  // Held still while the intro plays: the end of the count (countaniend), the skip and
  // the restart-with-skip all let it go with carunlock.
  body.set_kinematic(true);
  auto& box = car.add_component<engine::BoxCollider>();
  box.size = kBodySize;
  box.center = kBodyCentre;

  auto& drive = car.add_component<platform::VehicleController>();
  drive.COM = com.ref();
  const struct {
    const char* name;
    Vec3 at;
    engine::Ref<platform::VehicleWheel> platform::VehicleController::*slot;
  } wheels[] = {{"FrontLeftWheel", {-kWheelX, 0, kWheelZ}, &platform::VehicleController::FrontLeftWheelCollider},
                {"FrontRightWheel", {kWheelX, 0, kWheelZ}, &platform::VehicleController::FrontRightWheelCollider},
                {"RearLeftWheel", {-kWheelX, 0, -kWheelZ}, &platform::VehicleController::RearLeftWheelCollider},
                {"RearRightWheel", {kWheelX, 0, -kWheelZ}, &platform::VehicleController::RearRightWheelCollider}};
  for (auto& wh : wheels) {
    GameObject& o = child(w, car, wh.name, wh.at);
    auto& wheel = o.add_component<platform::VehicleWheel>();
    look(o, engine::Primitive::Cylinder, {0.3f, 2 * wheel.radius, 2 * wheel.radius}, {0.08f, 0.08f, 0.08f, 1}, "tyre");
    drive.*wh.slot = engine::Ref<platform::VehicleWheel>(wheel);
  }
  drive.gasButton = part<platform::DriveButton>(buttons.gas);
  drive.brakeButton = part<platform::DriveButton>(buttons.brake);
  drive.leftButton = part<platform::DriveButton>(buttons.left);
  drive.rightButton = part<platform::DriveButton>(buttons.right);
  drive.NOSButton = part<platform::DriveButton>(buttons.nitro);

  GameObject& hit = child(w, car, "carHit", {0, 0.6f, 0});
  ui.carHit.push_back(hit.ref());
  GameObject& lights = child(w, car, "Lights", {0, 0.5f, kBodySize.z / 2});
  look(lights, engine::Primitive::Box, {1.4f, 0.15f, 0.05f}, {1, 1, 0.85f, 1}, "light");
  ui.carlights.push_back(lights.ref());
  CarLooks looks = add_car_body(w, car, info);
  add_car_parts(w, car, info, index, 0);
  wear_saved_paint(w.prefs(), *looks.body, index);

  // The plate carries the name the player chose in the profile.
  GameObject& plate = child(w, car, "numberplat", {0, 0.45f, -info.size.z / 2 - 0.03f});
  look(plate, engine::Primitive::Box, {0.95f, 0.26f, 0.04f}, {0.95f, 0.93f, 0.8f, 1}, "plate");
  auto& name = plate.add_component<game::numberplat>();
  name.txt = engine::Ref<engine::TextMesh>(plate.add_component<engine::TextMesh>());

  auto& track = car.add_component<game::rotationset>();
  track.DirectionDetector = ahead.ref();
  track.CoinEffect = levels::coin_effect_template();
  if (GameObject* bar = cars.parent() ? cars.parent()->find_child("Canvas/rcc_canvas/RcPanel/M_fill") : nullptr)
    track.M_fill = bar->ref();
  track.FrontLeftWheelCollider = drive.FrontLeftWheelCollider;
  track.FrontRightWheelCollider = drive.FrontRightWheelCollider;
  track.RearLeftWheelCollider = drive.RearLeftWheelCollider;
  track.RearRightWheelCollider = drive.RearRightWheelCollider;

  auto& player = car.add_component<game::player_Car>();
  player.Player_Car_Camera = cams.rig ? cams.rig->ref() : engine::Ref<GameObject>();
  player.orgcam = part<engine::Camera>(cams.brain);
  player.anicam = part<engine::Camera>(cams.stunt);
  player.cutscen = cams.cutscen ? cams.cutscen->ref() : engine::Ref<GameObject>();
  player.cutscen2 = cams.cutscen2 ? cams.cutscen2->ref() : engine::Ref<GameObject>();

  car.set_active(false);
  return car;
}

void add_markers(engine::World& w, GameObject& root, game::GamePlayUI& ui) {
  GameObject& pos = w.create_object("Car Pos", &root);
  pos.transform().set_position(kCarStart);
  GameObject& dummy = w.create_object("dummy", &root);
  dummy.transform().set_position(kCarStart);
  ui.dummy = dummy.ref();
  GameObject& reset = w.create_object("dummypnt4reset", &root);
  reset.transform().set_position(kCarStart);
  ui.dummypnt4reset = reset.ref();
  GameObject& spawn = w.create_object("spwan", &root);
  spawn.set_tag("spwan");
  spawn.transform().set_position(kCarStart);
}

}  // namespace

GameObject& add_cars(engine::World& w, GameObject& root, game::GamePlayUI& ui, const DrivingCameras& cams,
                     const DrivingButtons& buttons) {
  add_markers(w, root, ui);
  GameObject& cars = w.create_object("Cars", &root);
  const auto& catalogue = cars::all_cars();
  for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
    ui.CarModle.push_back(add_car(w, cars, i, catalogue[static_cast<std::size_t>(i)], cams, buttons, ui).ref());

  // The cameras follow the car the player chose; it is the one the controller shows.
  int chosen = w.prefs().get_int("MNum");
  if (chosen < 0 || chosen >= static_cast<int>(ui.CarModle.size())) chosen = 0;
  GameObject& car = *ui.CarModle[static_cast<std::size_t>(chosen)].get();
  if (cams.rig) {
    if (auto* follow = cams.rig->get_component<platform::VehicleCamera>()) follow->playerCar = car.ref();
    if (auto* smooth = cams.rig->get_component<platform::SmoothFollow>()) smooth->target = car.ref();
  }
  return car;
}

}  // namespace content::scenes::game_play
