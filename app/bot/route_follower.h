#pragma once
// How the driver bot follows a level's driving line: which point it is heading for,
// where it looks ahead, and what it would press for that. Plain geometry, no world, so
// it can be checked point by point.
#include <cstddef>
#include <vector>

#include "content/levels/level_catalogue.h"
#include "engine/math/vec3.h"

namespace app::bot {

using content::levels::RoutePoint;

// Where the car is and how it moves, as the bot reads it each frame.
struct CarPose {
  engine::Vec3 position;
  engine::Vec3 forward{0, 0, 1};
  engine::Vec3 right{1, 0, 0};
  float speed_kmh = 0;
  int direction = 1;  // 1 forward, -1 reverse
};

// What a player's thumbs would hold: the same ranges as the on-screen controls.
struct Pedals {
  float gas = 0;    // 0..1
  float brake = 0;  // 0..1
  float steer = 0;  // -1 left .. 1 right
  float nitro = 0;  // 0 or 1
};

// The car's steering geometry, taken from its vehicle controller when there is one.
struct Steering {
  float wheelbase = 2.6f;       // metres between the axles
  float full_lock_deg = 32;     // at standstill
  float high_speed_lock_deg = 10;  // at top speed
  float top_speed_kmh = 160;
  // The wheels' angle at full lock at this speed.
  float lock_at(float speed_kmh) const;
};

class RouteFollower {
 public:
  // Look-ahead of the pure pursuit: a fixed part and a part that grows with speed.
  float look_ahead_m = 7;
  float look_ahead_per_kmh = 0.12f;
  // A point counts as reached this close (metres).
  float reach_m = 4;
  // Deceleration the bot plans its braking with (m/s²), and the side grip it expects
  // in bends (m/s²).
  float planned_decel = 6;
  float bend_grip = 9;

  void set_route(std::vector<RoutePoint> route);
  const std::vector<RoutePoint>& route() const { return route_; }
  bool has_route() const { return !route_.empty(); }

  // Heads for the nearest point ahead of the car: the end of the route piece closest to
  // it. Used at the start and whenever the car has been put back somewhere.
  void relocate(engine::Vec3 car);
  // Moves on past every point the car has reached or driven past.
  void advance(const CarPose& car);
  // The pedals for this frame (after advance()).
  Pedals pedals(const CarPose& car, const Steering& steering) const;

  // Index of the point being aimed at; route().size() once the last one is behind.
  std::size_t target() const { return target_; }
  bool finished() const { return target_ >= route_.size(); }
  // The pursuit point at `distance` metres along the route from the car's place on it.
  engine::Vec3 look_ahead_point(engine::Vec3 car, float distance) const;
  // The speed the bot wants now: the target point's, lowered for slower points ahead
  // within braking distance and for a bend ahead.
  float wanted_speed(const CarPose& car) const;

 private:
  engine::Vec3 direction_at(std::size_t i) const;  // route direction at point i
  bool passed(std::size_t i, engine::Vec3 car) const;
  std::vector<RoutePoint> route_;
  std::size_t target_ = 0;
};

}  // namespace app::bot
