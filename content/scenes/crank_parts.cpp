/*
 * Assembles a bicycle from primitive shapes and joins the rider's legs to its pedals. The frame is
 * fixed geometry, while the crank carries an animator whose "Pedal" state drives the spin of the
 * arms. The crank has to be built before the legs, because each leg takes one of the returned
 * pedals as its target and so follows it round. The frame and the crank share no data, so the
 * caller has to place both to match.
 */
#include "content/scenes/crank_parts.h"

#include "content/scenes/look_parts.h"
#include "engine/anim/limb.h"
#include "engine/anim/state_spin.h"
#include "engine/math/quat.h"

namespace content::scenes {
namespace {

constexpr float kArm = 0.17f;         // crank arm, axle to pedal
constexpr float kPedalOut = 0.14f;    // each pedal beside the frame
// Together these give a leg a reach of 0.9. They set both the drawn boxes and the lengths given to
// the limb, so the two can't drift apart.
constexpr float kThigh = 0.46f, kShin = 0.44f;
constexpr engine::Color kMetal{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color kDark{0.1f, 0.1f, 0.1f, 1};

// `end` is the signed height of the pedal above the axle. The arm's box is centred halfway there,
// so it reaches exactly from axle to pedal when `end` is plus or minus kArm. Arm and pedal both
// hang under `arms`, which turns them as one.
engine::GameObject& pedal_arm(engine::World& w, engine::GameObject& arms, const char* name, float side, float end) {
  engine::GameObject& arm = w.create_object(std::string(name) + "Arm", &arms);
  arm.transform().set_local_position({side, end * 0.5f, 0});
  look(arm, engine::Primitive::Box, {0.04f, kArm, 0.04f}, kMetal, "bicycle");
  engine::GameObject& pedal = w.create_object(name, &arms);
  // The factor 1.3 sets the pedal outside its arm, at 0.182 for a side of 0.14.
  pedal.transform().set_local_position({side * 1.3f, end, 0});
  look(pedal, engine::Primitive::Box, {0.12f, 0.03f, 0.08f}, kDark, "bicycle");
  return pedal;
}

engine::GameObject& limb_part(engine::World& w, engine::GameObject& parent, const std::string& name,
                              engine::Vec3 size, engine::Color c) {
  // No position is set here: the part starts at the leg's origin, and the limb receives a
  // reference to it.
  engine::GameObject& o = w.create_object(name, &parent);
  look(o, engine::Primitive::Box, size, c, "bicycle");
  return o;
}

// A thin tube of the frame from one point to another (in the parent's space).
void tube(engine::World& w, engine::GameObject& parent, const char* name, engine::Vec3 from, engine::Vec3 to,
          engine::Color color) {
  engine::GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position((from + to) * 0.5f);
  // The box is long in z, so z is turned along the tube and the middle is put halfway. The chain
  // stay runs 0.6 back from the crank, so its centre lies at z = -0.3. The two ends must differ,
  // or there is no direction to normalise.
  o.transform().set_local_rotation(engine::Quat::look_rotation((to - from).normalized()));
  look(o, engine::Primitive::Box, {0.06f, 0.06f, (to - from).length()}, color, "bicycle");
}

engine::GameObject& placed(engine::World& w, engine::GameObject& parent, const char* name, engine::Vec3 at,
                           engine::Vec3 size, engine::Color c, engine::Primitive shape = engine::Primitive::Box,
                           engine::Vec3 rot = {}) {
  engine::GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  o.transform().set_local_euler_angles(rot);
  look(o, shape, size, c, "bicycle");
  return o;
}

}  // namespace

void add_bicycle_frame(engine::World& w, engine::GameObject& bike, engine::Color paint, float wheel_radius) {
  using engine::Vec3;
  // Axles sit one wheel radius up, so the wheels touch y = 0. They are 1.2 apart, so a radius of
  // 0.6 or more would make the discs meet. The saddle and head below keep their height whatever
  // the radius.
  const Vec3 rear{0, wheel_radius, -0.6f}, front{0, wheel_radius, 0.6f}, crank{0, wheel_radius, 0};
  const Vec3 saddle{0, 0.95f, -0.28f}, head{0, 0.95f, 0.45f};
  tube(w, bike, "SeatTube", crank, saddle, paint);
  tube(w, bike, "TopTube", saddle, head, paint);
  tube(w, bike, "DownTube", crank, head, paint);
  tube(w, bike, "ChainStay", crank, rear, paint);
  tube(w, bike, "SeatStay", saddle, rear, paint);
  tube(w, bike, "Fork", head, front, paint);
  placed(w, bike, "Saddle", saddle + Vec3{0, 0.04f, 0}, {0.14f, 0.05f, 0.26f}, kDark);
  placed(w, bike, "Bars", {0, 1.05f, 0.5f}, {0.6f, 0.06f, 0.06f}, kDark);
  // A cylinder's axis turned across the bicycle makes a disc along it.
  placed(w, bike, "FrontWheel", front, {2 * wheel_radius, 0.06f, 2 * wheel_radius}, kDark, engine::Primitive::Cylinder,
         {0, 0, 90});
  placed(w, bike, "RearWheel", rear, {2 * wheel_radius, 0.06f, 2 * wheel_radius}, kDark, engine::Primitive::Cylinder,
         {0, 0, 90});
}

Crank add_crank(engine::World& w, engine::GameObject& bike, engine::Vec3 at) {
  engine::GameObject& crank = w.create_object("Crank", &bike);
  // The frame's tubes meet at {0, wheel_radius, 0}; `at` must be that same point for the crank to
  // sit where they join.
  crank.transform().set_local_position(at);
  auto& anim = crank.add_component<engine::Animator>();
  anim.add_state({"Idle", 1, true, {}});
  anim.add_state({"Pedal", 1, true, {}});
  anim.default_state = "Idle";
  // One bool drives both directions: set, it leads from Idle to Pedal, and cleared, it leads back.
  anim.add_transition({"Idle", "Pedal", {{"IsMoving", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"Pedal", "Idle", {{"IsMoving", engine::ConditionMode::IfNot, 0}}, false, false});
  look(crank, engine::Primitive::Cylinder, {0.06f, 0.16f, 0.16f}, kMetal, "bicycle");

  // The arms turn about the axle (the bicycle's x axis); a positive turn brings the
  // top pedal forward, as riding does.
  engine::GameObject& arms = w.create_object("Pedals", &crank);
  auto& spin = arms.add_component<engine::StateSpin>();
  spin.animator = engine::Ref<engine::Animator>(anim);
  // This must match the state name added above, as the spin finds its state by this string.
  spin.state = "Pedal";
  spin.axis = {1, 0, 0};
  Crank out;
  out.animator = &anim;
  out.right_pedal = &pedal_arm(w, arms, "RightPedal", kPedalOut, kArm);
  // Both signs are flipped, which puts the left pedal on the other side and half a turn from the
  // right one.
  out.left_pedal = &pedal_arm(w, arms, "LeftPedal", -kPedalOut, -kArm);
  return out;
}

void add_pedalling_legs(engine::World& w, engine::GameObject& rider, engine::Vec3 hip, const Crank& crank,
                        engine::Color trousers) {
  struct Side {
    const char* name;
    float x;
    engine::GameObject* pedal;
  };
  // Each leg's x has the same sign as its pedal's, so the legs don't cross.
  for (const Side& s : {Side{"LeftLeg", -kPedalOut, crank.left_pedal}, Side{"RightLeg", kPedalOut, crank.right_pedal}}) {
    engine::GameObject& leg = w.create_object(s.name, &rider);
    leg.transform().set_local_position(hip + engine::Vec3{s.x, 0, 0});
    auto& limb = leg.add_component<engine::Limb>();
    // A crank without pedals still gets its legs, but with an empty target.
    limb.target = s.pedal ? s.pedal->ref() : engine::Ref<engine::GameObject>();
    limb.upper = limb_part(w, leg, "Thigh", {0.13f, 0.13f, kThigh}, trousers).ref();
    limb.lower = limb_part(w, leg, "Shin", {0.11f, 0.11f, kShin}, trousers).ref();
    limb.upper_length = kThigh;
    limb.lower_length = kShin;
    // The knee bends toward +z, where the bars are.
    limb.bend = {0, 0, 1};
  }
}

}  // namespace content::scenes
