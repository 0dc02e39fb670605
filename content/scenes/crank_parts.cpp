#include "content/scenes/crank_parts.h"

#include "content/scenes/look_parts.h"
#include "engine/anim/limb.h"
#include "engine/anim/state_spin.h"

namespace content::scenes {
namespace {

constexpr float kArm = 0.17f;         // crank arm, axle to pedal
constexpr float kPedalOut = 0.14f;    // each pedal beside the frame
constexpr float kThigh = 0.46f, kShin = 0.44f;
constexpr engine::Color kMetal{0.55f, 0.55f, 0.6f, 1};
constexpr engine::Color kDark{0.1f, 0.1f, 0.1f, 1};

engine::GameObject& pedal_arm(engine::World& w, engine::GameObject& arms, const char* name, float side, float end) {
  engine::GameObject& arm = w.create_object(std::string(name) + "Arm", &arms);
  arm.transform().set_local_position({side, end * 0.5f, 0});
  look(arm, engine::Primitive::Box, {0.04f, kArm, 0.04f}, kMetal, "bicycle");
  engine::GameObject& pedal = w.create_object(name, &arms);
  pedal.transform().set_local_position({side * 1.3f, end, 0});
  look(pedal, engine::Primitive::Box, {0.12f, 0.03f, 0.08f}, kDark, "bicycle");
  return pedal;
}

engine::GameObject& part(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec3 size,
                         engine::Color c) {
  engine::GameObject& o = w.create_object(name, &parent);
  look(o, engine::Primitive::Box, size, c, "bicycle");
  return o;
}

}  // namespace

Crank add_crank(engine::World& w, engine::GameObject& bike, engine::Vec3 at) {
  engine::GameObject& crank = w.create_object("Crank", &bike);
  crank.transform().set_local_position(at);
  auto& anim = crank.add_component<engine::Animator>();
  anim.add_state({"Idle", 1, true, {}});
  anim.add_state({"Pedal", 1, true, {}});
  anim.default_state = "Idle";
  anim.add_transition({"Idle", "Pedal", {{"IsMoving", engine::ConditionMode::If, 0}}, false, false});
  anim.add_transition({"Pedal", "Idle", {{"IsMoving", engine::ConditionMode::IfNot, 0}}, false, false});
  look(crank, engine::Primitive::Cylinder, {0.06f, 0.16f, 0.16f}, kMetal, "bicycle");

  // The arms turn about the axle (the bicycle's x axis); a positive turn brings the
  // top pedal forward, as riding does.
  engine::GameObject& arms = w.create_object("Pedals", &crank);
  auto& spin = arms.add_component<engine::StateSpin>();
  spin.animator = engine::Ref<engine::Animator>(anim);
  spin.state = "Pedal";
  spin.axis = {1, 0, 0};
  Crank out;
  out.animator = &anim;
  out.right_pedal = &pedal_arm(w, arms, "RightPedal", kPedalOut, kArm);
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
  for (const Side& s : {Side{"LeftLeg", -kPedalOut, crank.left_pedal}, Side{"RightLeg", kPedalOut, crank.right_pedal}}) {
    engine::GameObject& leg = w.create_object(s.name, &rider);
    leg.transform().set_local_position(hip + engine::Vec3{s.x, 0, 0});
    auto& limb = leg.add_component<engine::Limb>();
    limb.target = s.pedal ? s.pedal->ref() : engine::Ref<engine::GameObject>();
    limb.upper = part(w, leg, "Thigh", {0.13f, 0.13f, kThigh}, trousers).ref();
    limb.lower = part(w, leg, "Shin", {0.11f, 0.11f, kShin}, trousers).ref();
    limb.upper_length = kThigh;
    limb.lower_length = kShin;
    limb.bend = {0, 0, 1};
  }
}

}  // namespace content::scenes
