// One rider per catalogue car under "Cycles", all hidden: the controller shows the one
// the stored "MNum" picks, in that car's colour. Each rider is one body:
//
//   Cycle_N (tag "Player")  the body: one upright capsule it rolls on; the bicycle
//                           controller (switched on at the hand-over), the rider
//                           component and the landing blend
//     Lean                  leans into the turns
//       the frame's tubes, Saddle, Bars, FrontWheel, RearWheel
//       Crank               the pedalling animation; its Pedals turn with it
//       Cyclist             the normal rider model, its legs on the pedals
//       FreeStyle1..3       one model per free-style stunt, hidden
#include "content/levels/car_catalogue.h"
#include "content/levels/level_template.h"
#include "content/scenes/crank_parts.h"
#include "content/scenes/cycle_play/cycle_play_parts.h"
#include "content/scenes/look_parts.h"
#include "engine/anim/animator.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bicycle_levels/Player.h"
#include "game/bicycle_levels/SetRotationOnLanding2.h"
#include "platform/bicycle/BicycleController.h"

namespace content::scenes::cycle_play {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitive;
using engine::Vec3;

constexpr float kWheelRadius = 0.35f;
constexpr float kRiderHeight = 1.8f;
constexpr float kTopSpeed = 13;  // m/s, about 47 km/h
constexpr Color kSkin{0.95f, 0.8f, 0.65f, 1};
constexpr Color kTrousers{0.15f, 0.15f, 0.35f, 1};

GameObject& part(engine::World& w, GameObject& parent, const char* name, Vec3 at, Vec3 size, Color color,
                 Primitive shape = Primitive::Box, Vec3 rot = {}) {
  GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  o.transform().set_local_euler_angles(rot);
  look(o, shape, size, color, "bicycle");
  return o;
}

// The rider in the saddle: body leaning over the bars, head, arms to the bars, legs on
// the pedals.
GameObject& add_cyclist(engine::World& w, GameObject& lean, Color shirt, const scenes::Crank& crank) {
  GameObject& rider = w.create_object("Cyclist", &lean);
  part(w, rider, "Body", {0, 1.25f, -0.15f}, {0.4f, 0.7f, 0.3f}, shirt, Primitive::Box, {20, 0, 0});
  part(w, rider, "Head", {0, 1.75f, 0.05f}, {0.28f, 0.28f, 0.28f}, kSkin, Primitive::Sphere);
  part(w, rider, "Arms", {0, 1.3f, 0.3f}, {0.5f, 0.1f, 0.5f}, shirt, Primitive::Box, {40, 0, 0});
  scenes::add_pedalling_legs(w, rider, {0, 0.98f, -0.3f}, crank, kTrousers);
  return rider;
}

// The free-style poses: standing on the saddle with arms out, the superman (lying
// flat over the bicycle, legs off the back) and the no-hander (sitting up, arms high,
// still pedalling).
std::vector<engine::Ref<GameObject>> add_free_style(engine::World& w, GameObject& lean, Color shirt,
                                                    const scenes::Crank& crank) {
  std::vector<engine::Ref<GameObject>> out;
  GameObject& stand = w.create_object("FreeStyle1", &lean);
  part(w, stand, "Body", {0, 1.7f, 0}, {0.4f, 0.8f, 0.3f}, shirt);
  part(w, stand, "Head", {0, 2.3f, 0}, {0.28f, 0.28f, 0.28f}, kSkin, Primitive::Sphere);
  part(w, stand, "Arms", {0, 1.95f, 0}, {1.6f, 0.12f, 0.12f}, shirt);
  GameObject& superman = w.create_object("FreeStyle2", &lean);
  part(w, superman, "Body", {0, 1.3f, 0.1f}, {0.4f, 0.3f, 0.8f}, shirt);
  part(w, superman, "Head", {0, 1.35f, 0.65f}, {0.28f, 0.28f, 0.28f}, kSkin, Primitive::Sphere);
  part(w, superman, "Legs", {0, 1.45f, -0.7f}, {0.3f, 0.2f, 0.8f}, kTrousers);
  GameObject& nohands = w.create_object("FreeStyle3", &lean);
  part(w, nohands, "Body", {0, 1.3f, -0.15f}, {0.4f, 0.7f, 0.3f}, shirt);
  part(w, nohands, "Head", {0, 1.8f, -0.15f}, {0.28f, 0.28f, 0.28f}, kSkin, Primitive::Sphere);
  part(w, nohands, "LeftArm", {-0.3f, 1.9f, -0.15f}, {0.1f, 0.55f, 0.1f}, shirt, Primitive::Box, {0, 0, 20});
  part(w, nohands, "RightArm", {0.3f, 1.9f, -0.15f}, {0.1f, 0.55f, 0.1f}, shirt, Primitive::Box, {0, 0, -20});
  scenes::add_pedalling_legs(w, nohands, {0, 0.98f, -0.3f}, crank, kTrousers);
  for (GameObject* o : {&stand, &superman, &nohands}) {
    o->set_active(false);
    out.push_back(o->ref());
  }
  return out;
}

GameObject& add_rider(engine::World& w, GameObject& parent, int index, Color paint) {
  GameObject& bike = w.create_object("Cycle_" + std::to_string(index), &parent);
  bike.set_tag("Player");
  auto& body = bike.add_component<engine::Rigidbody>();
  body.mass = 80;
  // One upright capsule for wheels, frame and rider: its round foot rolls over the
  // seams between road pieces, and a pick-up or fail zone meets the rider once, not
  // once per collider.
  auto& shape = bike.add_component<engine::CapsuleCollider>();
  shape.radius = kWheelRadius;
  shape.height = kRiderHeight;
  shape.center = {0, kRiderHeight / 2, 0};

  auto& drive = bike.add_component<platform::BicycleController>();
  drive.forward_speed_limit = kTopSpeed;
  drive.acceleration = 5;
  drive.activeControl = false;  // the hand-over gives the player the bicycle
  drive.set_enabled(false);

  GameObject& lean = w.create_object("Lean", &bike);
  drive.lean_pivot = lean.ref();
  scenes::add_bicycle_frame(w, lean, paint, kWheelRadius);
  const scenes::Crank crank = scenes::add_crank(w, lean, {0, kWheelRadius, 0});
  const Color shirt{paint.r * 0.6f + 0.3f, paint.g * 0.6f + 0.2f, paint.b * 0.6f + 0.1f, 1};
  GameObject& cyclist = add_cyclist(w, lean, shirt, crank);

  auto& player = bike.add_component<game::Player>();
  player.CrankAnim = engine::Ref<engine::Animator>(*crank.animator);
  player.Cyclist = cyclist.ref();
  player.FreeStyleAnimPlayer = add_free_style(w, lean, shirt, crank);
  player.CoinEffect = levels::coin_effect_template();
  bike.add_component<game::SetRotationOnLanding2>();
  bike.set_active(false);
  return bike;
}

}  // namespace

void add_riders(engine::World& w, GameObject& root, game::CicleGameManager& m) {
  GameObject& riders = w.create_object("Cycles", &root);
  const auto& catalogue = cars::all_cars();
  // Without a catalogue there is still the one rider a new player has.
  const int n = catalogue.empty() ? 1 : static_cast<int>(catalogue.size());
  for (int i = 0; i < n; ++i) {
    const Color paint = catalogue.empty() ? Color{0.1f, 0.45f, 0.9f, 1} : catalogue[static_cast<std::size_t>(i)].body;
    m.CyclePlayer.push_back(add_rider(w, riders, i, paint).ref());
  }
}

}  // namespace content::scenes::cycle_play
