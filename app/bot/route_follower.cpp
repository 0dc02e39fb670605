#include "app/bot/route_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::bot {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kKmhPerMs = 3.6f;

// How far along [a, b] the point nearest p lies, 0..1.
float along(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p) {
  engine::Vec3 ab = b - a;
  float len2 = ab.sqr_length();
  if (len2 < 1e-6f) return 1;
  return std::clamp(engine::dot(p - a, ab) / len2, 0.f, 1.f);
}

}  // namespace

float Steering::lock_at(float speed_kmh) const {
  float t = top_speed_kmh > 0 ? std::clamp(speed_kmh / top_speed_kmh, 0.f, 1.f) : 0.f;
  float lock = full_lock_deg + (high_speed_lock_deg - full_lock_deg) * t;
  return std::max(lock, 1.f);
}

void RouteFollower::set_route(std::vector<RoutePoint> route) {
  route_ = std::move(route);
  target_ = 0;
}

engine::Vec3 RouteFollower::direction_at(std::size_t i) const {
  const std::size_t n = route_.size();
  if (n < 2) return {0, 0, 1};
  engine::Vec3 in = i > 0 ? (route_[i].at - route_[i - 1].at).normalized() : engine::Vec3{};
  engine::Vec3 out = i + 1 < n ? (route_[i + 1].at - route_[i].at).normalized() : engine::Vec3{};
  if (i == 0) return out;
  if (i + 1 == n) return in;
  // Across a bend the line through the point halfway between both pieces is the one
  // a car crosses, even when it cuts the corner.
  engine::Vec3 mid = (in + out).normalized();
  return mid.sqr_length() > 0.25f ? mid : in;
}

bool RouteFollower::passed(std::size_t i, engine::Vec3 car) const {
  const engine::Vec3 p = route_[i].at;
  return engine::distance(car, p) < reach_m || engine::dot(car - p, direction_at(i)) > 0;
}

void RouteFollower::relocate(engine::Vec3 car) {
  target_ = 0;
  if (route_.size() < 2) return;
  float best = std::numeric_limits<float>::max();
  for (std::size_t k = 1; k < route_.size(); ++k) {
    engine::Vec3 a = route_[k - 1].at, b = route_[k].at;
    float t = along(a, b, car);
    float d = engine::distance(car, a + (b - a) * t);
    if (d < best) {
      best = d;
      target_ = (k == 1 && t <= 0) ? 0 : (t >= 1 ? k + 1 : k);
    }
  }
  target_ = std::min(target_, route_.size());
}

void RouteFollower::advance(const CarPose& car) {
  while (!finished() && passed(target_, car.position)) ++target_;
}

engine::Vec3 RouteFollower::look_ahead_point(engine::Vec3 car, float distance) const {
  const std::size_t n = route_.size();
  if (n == 0) return car;
  if (finished()) return route_.back().at + direction_at(n - 1) * distance;
  engine::Vec3 cur = car;
  if (target_ > 0) {
    engine::Vec3 a = route_[target_ - 1].at, b = route_[target_].at;
    cur = a + (b - a) * along(a, b, car);
  }
  float left = distance;
  for (std::size_t i = target_; i < n; ++i) {
    engine::Vec3 piece = route_[i].at - cur;
    float len = piece.length();
    if (len >= left) return cur + piece.normalized() * left;
    left -= len;
    cur = route_[i].at;
  }
  return cur + direction_at(n - 1) * left;
}

float RouteFollower::wanted_speed(const CarPose& car) const {
  if (route_.empty()) return 0;
  if (finished()) return route_.back().speed_kmh;
  float wanted = route_[target_].speed_kmh;
  // A slower point ahead is met at its speed: brake in time for it.
  float dist = engine::distance(car.position, route_[target_].at);
  for (std::size_t j = target_ + 1; j < route_.size() && dist < 200; ++j) {
    float v = route_[j].speed_kmh / kKmhPerMs;
    float reachable = std::sqrt(v * v + 2 * planned_decel * dist) * kKmhPerMs;
    wanted = std::min(wanted, reachable);
    dist += engine::distance(route_[j - 1].at, route_[j].at);
  }
  return wanted;
}

Pedals RouteFollower::pedals(const CarPose& car, const Steering& steering) const {
  Pedals out;
  if (route_.empty()) return out;
  const float speed = std::max(car.speed_kmh, 0.f);
  const engine::Vec3 aim = look_ahead_point(car.position, look_ahead_m + look_ahead_per_kmh * speed);
  const engine::Vec3 d = aim - car.position;
  const float x = engine::dot(d, car.right), z = engine::dot(d, car.forward);

  // Pure pursuit: the arc through the aim point fixes the wheels' angle.
  float curvature = 0;
  if (z <= 0.5f) {
    out.steer = x >= 0 ? 1.f : -1.f;  // the aim is beside or behind: full lock toward it
    curvature = 1.f / std::max(steering.wheelbase, 1.f);
  } else {
    curvature = 2 * x / (x * x + z * z);
    float angle = std::atan(steering.wheelbase * curvature) * 180 / kPi;
    out.steer = std::clamp(angle / steering.lock_at(speed), -1.f, 1.f);
  }

  const RoutePoint& next = finished() ? route_.back() : route_[target_];
  float wanted = wanted_speed(car);
  // A tight arc is taken no faster than the tyres hold, but never at a crawl.
  if (std::fabs(curvature) > 1e-4f)
    wanted = std::min(wanted, std::max(std::sqrt(bend_grip / std::fabs(curvature)) * kKmhPerMs, 25.f));
  out.nitro = next.nitro ? 1.f : 0.f;

  if (next.brake) {
    // Below 10 km/h the brake assistant lets the clutch out, and the brake pulls
    // hard: the bot lets go well before that, as it never means to stop here.
    out.brake = speed > 15 ? 1.f : 0.f;
    return out;
  }
  const float err = wanted - speed;
  if (err > -3) {
    out.gas = std::clamp(0.3f + err / 10, 0.f, 1.f);
  } else if (err < -8 && speed > 15 && car.direction == 1) {
    // Braking near standstill would put the car into reverse (and the brake assistant
    // lets the clutch out below 10 km/h), so only brake at speed.
    out.brake = std::clamp(0.2f + (-err - 8) / 20, 0.2f, 1.f);
  }
  return out;
}

}  // namespace app::bot
