#include "game/car_levels/coin_magnet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/store/prefs_store.h"
#include "game/car_levels/GamePlayUI.h"
#include "game/car_levels/car_run_util.h"

namespace game {

namespace {
constexpr float kMinPull = 0.1f;  // close enough: the car picks it up
constexpr float kMaxPull = 15;    // out of the magnet's reach
}  // namespace

void coin_magnet::awake() { coin_Magnet = engine::Ref<coin_magnet>(this); }

void coin_magnet::start() {
  // A coin outside a car level (or before the car is chosen) has nothing to fly to.
  if (GamePlayUI* ui = GamePlayUI::inst.get())
    if (engine::GameObject* hit = car_run::at(ui->carHit, ui->ModleNum)) coinHit = hit->ref();
}

void coin_magnet::fixed_update() {
  if (world().prefs().get_int("MG_Coin") != 1) return;
  engine::GameObject* target = coinHit.get();
  if (!target) return;
  engine::Vec3 here = transform().position();
  engine::Vec3 there = target->transform().position();
  float d = engine::distance(here, there);
  if (d < kMinPull || d > kMaxPull) return;
  transform().set_position(slerp(here, there, speed * world().time().delta_time()));
}

engine::Vec3 coin_magnet::slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float la = a.length(), lb = b.length();
  if (la < 1e-6f || lb < 1e-6f) return engine::lerp(a, b, t);
  engine::Vec3 na = a / la, nb = b / lb;
  float c = std::clamp(engine::dot(na, nb), -1.f, 1.f);
  float angle = std::acos(c);
  float len = la + (lb - la) * t;
  if (angle < 1e-5f) return engine::lerp(na, nb, t).normalized() * len;
  // Opposite directions: any axis at right angles will do.
  engine::Vec3 axis = engine::cross(na, nb);
  if (axis.sqr_length() < 1e-10f) {
    axis = engine::cross(na, engine::Vec3::right());
    if (axis.sqr_length() < 1e-10f) axis = engine::cross(na, engine::Vec3::up());
  }
  axis = axis.normalized();
  float turn = angle * t;
  // Rodrigues: turn na about the axis (at right angles to it) by `turn`.
  engine::Vec3 dir = na * std::cos(turn) + engine::cross(axis, na) * std::sin(turn);
  return dir.normalized() * len;
}

void coin_magnet::reflect(engine::TypeBuilder<coin_magnet>& t) {
  t.field("speed", &coin_magnet::speed)
      .static_field("coinHit", &coin_magnet::coinHit)
      .static_field("coin_Magnet", &coin_magnet::coin_Magnet);
}

}  // namespace game
