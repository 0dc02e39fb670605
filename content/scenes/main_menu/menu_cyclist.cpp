// The demonstration ride behind the main menu: a bicycle with its rider on a short
// road. It waits at "StartPointInMM" until the menu starts it (forward input 1 and
// the rider's IsCycleMoving), rides into the "FinishMM" trigger ahead, and the rider
// asks the menu to put it back at "StartPointInMM" (GameMenu.ResetCyclePos), so the
// same stretch is ridden over and over.
//
// Everything is built under `parent` in its local space: the menu's builder places
// the whole ride and hands "StartPointInMM" and "Cycle" to the menu as its
// StartPointInMM and Cycle.
#include "content/scenes/crank_parts.h"
#include "content/scenes/main_menu/main_menu_parts.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/bicycle_levels/Player.h"
#include "platform/bicycle/BicycleController.h"

namespace content::scenes::main_menu {
namespace {

using engine::Vec3;

constexpr float kRoadLength = 46;
constexpr float kFinishAhead = 30;  // metres from the start point to the finish trigger
constexpr float kRideSpeed = 6;     // m/s, an easy pace to watch

void add_box_look(engine::World& w, engine::GameObject& parent, const char* name, Vec3 at, Vec3 size,
                  engine::Color color, engine::Primitive shape = engine::Primitive::Box) {
  engine::GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  auto& look = o.add_component<engine::MeshRenderer>();
  look.shape = shape;
  look.size = size;
  look.color = color;
}

void add_road(engine::World& w, engine::GameObject& parent) {
  engine::GameObject& road = w.create_object("MenuRoad", &parent);
  // The road's top is at height 0 and it starts a little behind the start point.
  road.transform().set_local_position({0, -0.1f, kRoadLength / 2 - 5});
  auto& look = road.add_component<engine::MeshRenderer>();
  look.size = {4, 0.2f, kRoadLength};
  look.color = {0.25f, 0.25f, 0.27f, 1};
  look.material = "road";
  road.add_component<engine::BoxCollider>().size = {4, 0.2f, kRoadLength};
}

void add_finish(engine::World& w, engine::GameObject& parent) {
  engine::GameObject& finish = w.create_object("FinishMM", &parent);
  finish.set_tag("FinishMM");
  finish.transform().set_local_position({0, 0, kFinishAhead});
  auto& box = finish.add_component<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = {4, 3, 1};
  box.center = {0, 1.5f, 0};
}

engine::GameObject& add_rider_look(engine::World& w, engine::GameObject& bike, const scenes::Crank& crank) {
  engine::GameObject& rider = w.create_object("Cyclist", &bike);
  add_box_look(w, rider, "Body", {0, 1.3f, -0.1f}, {0.4f, 0.7f, 0.3f}, {0.9f, 0.4f, 0.1f, 1});
  add_box_look(w, rider, "Head", {0, 1.8f, 0}, {0.25f, 0.25f, 0.25f}, {0.95f, 0.8f, 0.65f, 1},
               engine::Primitive::Sphere);
  scenes::add_pedalling_legs(w, rider, {0, 1.0f, -0.25f}, crank, {0.15f, 0.15f, 0.35f, 1});
  return rider;
}

engine::GameObject& add_bicycle(engine::World& w, engine::GameObject& parent) {
  engine::GameObject& bike = w.create_object("Cycle", &parent);

  // Kinematic: the menu's bicycle is scenery and must never be knocked over; it still
  // enters triggers like a moving body.
  auto& body = bike.add_component<engine::Rigidbody>();
  body.set_kinematic(true);
  body.use_gravity = false;
  auto& box = bike.add_component<engine::BoxCollider>();
  box.size = {0.4f, 1.4f, 1.8f};
  box.center = {0, 0.8f, 0};

  auto& drive = bike.add_component<platform::BicycleController>();
  drive.forward_speed_limit = kRideSpeed;
  drive.forward_acceleration = 0;  // the menu's start gives it 1

  scenes::add_bicycle_frame(w, bike, {0.1f, 0.45f, 0.9f, 1}, 0.35f);
  const scenes::Crank crank = scenes::add_crank(w, bike, {0, 0.35f, 0});
  engine::GameObject& rider = add_rider_look(w, bike, crank);

  auto& player = bike.add_component<game::Player>();
  player.IsInMainMenu = true;
  player.CrankAnim = engine::Ref<engine::Animator>(*crank.animator);
  player.Cyclist = rider.ref();
  return bike;
}

}  // namespace

engine::GameObject& add_menu_cyclist(engine::World& w, engine::GameObject& parent) {
  engine::World::BuildScope scope(w);
  add_road(w, parent);
  // Where the bicycle starts and restarts, facing along the road.
  w.create_object("StartPointInMM", &parent);
  add_finish(w, parent);
  return add_bicycle(w, parent);
}

}  // namespace content::scenes::main_menu
